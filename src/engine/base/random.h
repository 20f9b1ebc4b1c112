#pragma once

#include <cstdint>
#include <iterator>

#include "engine/base/math.h"

namespace Zorvane {

// A small generator (PCG32) whose sequence is the same with every compiler and standard library.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0);

    float Value();                       // in [0, 1]
    float Range(float low, float high);  // in [low, high]
    int Range(int low, int end);         // in [low, end); `low` when that is empty
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Quat Rotation();

    // The list must not be empty.
    template <class List>
    decltype(auto) Pick(List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

private:
    uint32_t Next();

    uint64_t state;
};

// The stream that the rules draw from, seeded by the application. What only decorates keeps a stream of its own, so
// that a match plays the same whether or not it is drawn.
inline RandomStream Random;

}  // namespace Zorvane
