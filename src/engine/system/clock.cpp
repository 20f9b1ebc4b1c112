/*
 * Reads the system clock and converts it to the 100-nanosecond count from year 1 that `Clock`
 * uses.
 */
#include "engine/system/clock.h"

#include <chrono>

namespace Zorvane {

int64_t Clock::TicksOfSystemClock() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
    return kUnixEpochTicks + duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace Zorvane
