#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are in degrees; a positive yaw turns z towards x.

namespace Zorvane {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// sRGB with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

struct Rect {
    Vec2 min, max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

// Towards zero. NaN and values out of range give the type's lowest value instead of undefined behaviour.
int TruncateToInt(double value);
int64_t TruncateToLong(double value);
// The product in single precision, truncated.
inline int64_t Scaled(int64_t amount, float factor) { return TruncateToLong(static_cast<float>(amount) * factor); }
// To the nearest whole number, halves to even.
int RoundToInt(double value);

inline float Clamp01(float value) { return glm::clamp(value, 0.0f, 1.0f); }
// Equal within a few units in the last place.
bool Approximately(float a, float b);
Color Lerp(Color from, Color to, float t);

// The unit vector, or zero for one too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
// Lands exactly on the target once it is within reach.
float MoveTowards(float from, float target, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 target, float maxStep);
// Counter-clockwise, in (-180, 180]; 0 when either vector is zero.
float SignedAngle(Vec2 from, Vec2 to);

// Applied about z, then x, then y.
Quat FromEuler(Vec3 degrees);
// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// Turns z to `forward`. A zero vector gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
float AngleBetween(Quat a, Quat b);
Quat RotateTowards(Quat from, Quat target, float maxDegrees);

}  // namespace Zorvane
