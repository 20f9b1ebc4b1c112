#pragma once

#include <cstdint>

namespace Zorvane {

// Game time and the wall clock. Both are fed from outside, so a run can be repeated exactly.
class Clock {
public:
    static constexpr float kStep = 0.02f;
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerHour = 3600 * kTicksPerSecond;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;
    static constexpr int64_t kUnixEpochTicks = 62'135'596'800 * kTicksPerSecond;

    // Seconds of game time since launch. It stands still while the application is paused.
    static float Time() { return static_cast<float>(now.time); }
    static double PreciseTime() { return now.time; }
    static float FrameTime() { return now.frameTime; }
    static int64_t Frame() { return now.frame; }

    // 100-nanosecond intervals since 0001-01-01 00:00 UTC, as of the start of this frame.
    static int64_t UtcTicks() { return now.utcTicks; }
    static int64_t LocalTicks() { return now.utcTicks + now.utcOffsetSeconds * kTicksPerSecond; }
    static void SetUtcTicks(int64_t ticks) { now.utcTicks = ticks; }
    // The real time, for hosts that follow it.
    static int64_t TicksOfSystemClock();

private:
    friend class Engine;

    struct State {
        double time;
        float frameTime;
        int64_t frame;
        int64_t utcTicks;
        int utcOffsetSeconds;
    };
    static inline State now{};
};

}  // namespace Zorvane
