#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/component.h"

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

    // The login has ended, one way or the other.
    bool Initialized = false;
};

}  // namespace Zorvane
