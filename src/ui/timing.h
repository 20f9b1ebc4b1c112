#pragma once

#include "engine/system/clock.h"

namespace Zorvane {

// Comes due once in each period. What a long frame adds beyond the period is dropped.
struct Interval {
    bool Tick(float dt) {
        elapsed += dt;
        if (elapsed < period) return false;
        elapsed = 0;
        return true;
    }

    float period = 1;
    float elapsed = 0;
};

// A number of ticks as a countdown shows it: rounded down, and never below zero.
struct TimeLeft {
    explicit TimeLeft(int64_t ticks) : totalSeconds(std::max<int64_t>(0, ticks / Clock::kTicksPerSecond)) {}

    int64_t Hours() const { return totalSeconds / 3600; }
    int64_t TotalMinutes() const { return totalSeconds / 60; }
    int64_t Minutes() const { return TotalMinutes() % 60; }
    int64_t Seconds() const { return totalSeconds % 60; }

    int64_t totalSeconds;
};

}  // namespace Zorvane
