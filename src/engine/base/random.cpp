/*
 * Steps a 64-bit state once per 32-bit draw and derives every result from those draws, so results
 * depend on the seed and the call order.
 */
#include "engine/base/random.h"

#include <bit>
#include <cmath>

namespace Zorvane {

RandomStream::RandomStream(uint64_t seed) : state(seed + 0x853c49e6748fea9bULL) {
    Next();
    Next();
}

uint32_t RandomStream::Next() {
    const uint64_t old = state;
    state = old * 6364136223846793005ULL + 1442695040888963407ULL;
    return std::rotr(static_cast<uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

// The top 24 bits of a draw fit a float exactly, so the largest, 0xffffff, gives exactly 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 8) / static_cast<float>(0xffffff); }

float RandomStream::Range(float low, float high) { return low + (high - low) * Value(); }

int RandomStream::Range(int low, int end) {
    if (end <= low) return low;
    const auto span = static_cast<uint64_t>(int64_t{end} - low);
    // Scales the draw to the span: for a span of 6, a draw of 0x80000000 is half the range and
    // gives low + 3.
    return static_cast<int>(low + static_cast<int64_t>((Next() * span) >> 32));
}

Vec2 RandomStream::InsideUnitCircle() {
    while (true) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Points outside are drawn again, so the number of draws varies.
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 RandomStream::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Quat RandomStream::Rotation() {
    const float split = Value();
    const float first = 2 * kPi * Value();
    const float second = 2 * kPi * Value();
    const float a = std::sqrt(1 - split);
    const float b = std::sqrt(split);
    return {b * std::cos(second), a * std::sin(first), a * std::cos(first), b * std::sin(second)};
}

}  // namespace Zorvane
