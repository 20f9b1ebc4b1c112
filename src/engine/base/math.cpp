/*
 * Holds the numeric, vector and rotation helpers, written so that degenerate input gives a defined
 * result. The quaternion functions share one convention: ToEuler undoes the order in which
 * FromEuler multiplies, and RotateTowards measures its step with AngleBetween.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zorvane {
namespace {

constexpr float kShortestDirection = 1e-5f;

template <class Integer>
Integer Truncate(double value) {
    constexpr Integer lowest = std::numeric_limits<Integer>::lowest();
    // The upper bound is the negated lowest value, a power of two and so exact as a double, where
    // the largest int64_t would round up. NaN fails both comparisons.
    const bool fits = value >= static_cast<double>(lowest) && value < -static_cast<double>(lowest);
    return fits ? static_cast<Integer>(value) : lowest;
}

template <class Vector>
Vector UnitOrZero(Vector v) {
    const float length = glm::length(v);
    return length > kShortestDirection ? v / length : Vector(0);
}

// Takes angles from -360 up: -90 becomes 270. A tiny negative one rounds to 360 in the sum, which
// fmod brings back to 0.
float PositiveDegrees(float radians) { return std::fmod(glm::degrees(radians) + 360, 360.0f); }

}  // namespace

int TruncateToInt(double value) { return Truncate<int>(value); }
int64_t TruncateToLong(double value) { return Truncate<int64_t>(value); }
int RoundToInt(double value) { return Truncate<int>(std::nearbyint(value)); }

bool Approximately(float a, float b) {
    // The floor of min() lets two zeros pass the strict comparison.
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

Color Lerp(Color from, Color to, float t) {
    return {glm::mix(from.r, to.r, t), glm::mix(from.g, to.g, t), glm::mix(from.b, to.b, t), glm::mix(from.a, to.a, t)};
}

Vec2 Normalized(Vec2 v) { return UnitOrZero(v); }
Vec3 Normalized(Vec3 v) { return UnitOrZero(v); }

float MoveTowards(float from, float target, float maxStep) {
    return std::abs(target - from) <= maxStep ? target : from + std::copysign(maxStep, target - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 target, float maxStep) {
    const float distance = glm::distance(from, target);
    // The test for zero matters when maxStep is negative, where the division would otherwise give
    // NaN.
    return distance <= maxStep || distance == 0 ? target : from + (target - from) * (maxStep / distance);
}

float SignedAngle(Vec2 from, Vec2 to) {
    if (from == Vec2(0) || to == Vec2(0)) return 0;
    // Both arguments scale with the two lengths, so neither vector needs to be normalized.
    return glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); }

Quat FromEuler(Vec3 degrees) {
    // The rightmost factor applies first; ToEuler depends on this order.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Rounding can carry the sine just past 1, where asin would return NaN.
    const float sinPitch = glm::clamp(-axes[2].y, -1.0f, 1.0f);
    // Looking straight up or down, yaw and roll are one turn; yaw takes all of it.
    const bool vertical = std::abs(sinPitch) > 0.99999f;
    const float yaw = vertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
    const float roll = vertical ? 0 : std::atan2(axes[0].y, axes[1].y);
    return {PositiveDegrees(std::asin(sinPitch)), PositiveDegrees(yaw), PositiveDegrees(roll)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is zero or runs along z here. kRight without its part along z serves instead, unless z
    // is itself close to kRight.
    if (x == Vec3(0)) x = std::abs(z.x) < 0.9f ? Normalized(kRight - z * z.x) : Normalized(glm::cross(kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float AngleBetween(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, hence the absolute value.
    const float cosHalf = std::abs(glm::dot(a, b));
    // Keeps acos from a cosine rounded above 1. Angles below about 0.16 degrees therefore count as
    // 0.
    return cosHalf > 0.999999f ? 0 : glm::degrees(2 * std::acos(cosHalf));
}

Quat RotateTowards(Quat from, Quat target, float maxDegrees) {
    const float angle = AngleBetween(from, target);
    // With a step of zero or more, an angle of 0 returns the target before the division. At 90
    // degrees apart, a step of 30 slerps a third of the way.
    return angle <= maxDegrees ? target : glm::normalize(glm::slerp(from, target, maxDegrees / angle));
}

}  // namespace Zorvane
