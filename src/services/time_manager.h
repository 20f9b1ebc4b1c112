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
    // way a free reward is due. What was paid for reads its stamps through the two below instead, and waits however
    // far back the clock has gone (the miner tells damage by its own stamps).
    static constexpr int64_t kFurthestAhead = 366 * Clock::kTicksPerDay;
    // The time from the stamp to now, never below zero.
    static int64_t Since(int64_t stamp, int64_t now);
    // What is left of a period that began at the stamp: zero once it is over, and never more than the period.
    static int64_t Left(int64_t stamp, int64_t period, int64_t now) {
        return period - std::min(period, Since(stamp, now));
    }
    // The same for what was paid for: while the clock is behind the stamp, however far, nothing has passed.
    static int64_t SincePaid(int64_t stamp, int64_t now) { return std::max<int64_t>(0, now - stamp); }
    static int64_t LeftPaid(int64_t stamp, int64_t period, int64_t now) {
        return period - std::min(period, SincePaid(stamp, now));
    }
    // Whether `time` falls on a later day than the day of that id. An id that names no day counts as none taken.
    static bool IsLaterDay(int64_t time, int64_t dayId);

    // The login has ended, one way or the other.
    bool Initialized = false;
};

}  // namespace Zorvane
