#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>

#include "engine/scene/component.h"
#include "engine/system/clock.h"

namespace Zorvane {

// Where daily timers get the time. All times are ticks, as in Clock.
class TimeManager : public Component {
public:
    void Init() { Initialized = true; }

    // The device's local time, whatever the name says.
    static int64_t serverTime();
    // The digits of the year, the month and the day of the year, one after the other. Ids differ but are not ordered.
    static int64_t GetDayId(int64_t ticks);
    static int DayUniqId() { return static_cast<int>(GetDayId(serverTime())); }
    // Until midnight UTC.
    static int64_t GetTimeLeftUntilNextDay();
    // UTC from the backend, or from the device when that fails. Without a login it answers inside the call.
    static void GetTime(std::function<void(bool fromBackend, int64_t ticks)> callback);

    // Every free timer that pays or counts down reads its stamp through these. A clock set back leaves stamps ahead of
    // it; they stay as they are, since moving them to now would start their period afresh and pay it twice. Until the
    // clock passes such a stamp again nothing more is due, and no countdown shows more than its own period.
    // A stamp further ahead than this counts as never made, which is damage or a clock that has lost years: either
    // way a free reward is due. What was paid for reads its stamps through the paid reads below instead.
    static constexpr int64_t kFurthestAhead = 366 * Clock::kTicksPerDay;
    // The time from the stamp to now, never below zero.
    static int64_t Since(int64_t stamp, int64_t now);
    // What is left of a period that began at the stamp: zero once it is over, and never more than the period.
    static int64_t Left(int64_t stamp, int64_t period, int64_t now) {
        return period - std::min(period, Since(stamp, now));
    }

    // What was paid for is never lost to a wrong clock. A phone whose battery ran flat can wake up in 1970, and no
    // clock that shows a time before the game was first made is right: nothing passes by it, nothing is stamped with
    // it, and what is bought then begins at the first right time. The day stays where it is, since no save holds a
    // stamp that a right clock made before it, and a later day would take the stamps of earlier versions for wrong.
    static constexpr int64_t kFirstRightTime = 639'338'400'000'000'000;  // 26 December 2026, UTC
    // The end of the year 9999: no stamp lies later.
    static constexpr int64_t kLastTime = 3'155'378'975'999'999'999;
    // What is stamped in place of a wrong time, until the first right one.
    static constexpr int64_t kNotYetStamped = 1;
    static bool IsRightTime(int64_t now) { return now >= kFirstRightTime; }
    static int64_t StampPaid(int64_t now) { return IsRightTime(now) ? now : kNotYetStamped; }
    // While the clock is behind the stamp, however far, or is wrong, nothing has passed.
    static int64_t SincePaid(int64_t stamp, int64_t now);
    static int64_t LeftPaid(int64_t stamp, int64_t period, int64_t now) {
        return period - std::min(period, SincePaid(stamp, now));
    }
    // Whether `time` falls on a later day than the day of that id. An id that names no day counts as none taken.
    static bool IsLaterDay(int64_t time, int64_t dayId);

    // The login has ended, one way or the other.
    bool Initialized = false;
};

}  // namespace Zorvane
