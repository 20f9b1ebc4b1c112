#include "services/time_manager.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/system/clock.h"
#include "platform/backend.h"
#include "platform/platform.h"

namespace Zorvane {

int64_t TimeManager::serverTime() { return Clock::LocalTicks(); }

int64_t TimeManager::GetDayId(int64_t ticks) {
    using namespace std::chrono;
    const sys_days day = sys_days(year(1) / January / 1) + days(ticks / Clock::kTicksPerDay);
    const year_month_day date(day);
    const auto dayOfYear = (day - sys_days(date.year() / January / 1)).count() + 1;
    return std::stoll(
        fmt::format("{}{}{}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()), dayOfYear));
}

int64_t TimeManager::GetTimeLeftUntilNextDay() { return Clock::kTicksPerDay - Clock::UtcTicks() % Clock::kTicksPerDay; }

void TimeManager::GetTime(std::function<void(bool, int64_t)> callback) {
    Platform::Backend& backend = *Platform::Services.backend;
    if (!backend.IsLoggedIn()) return callback(false, Clock::UtcTicks());
    backend.GetTime([=](int64_t ticks) { callback(true, ticks); },
                    [=](const auto&) { callback(false, Clock::UtcTicks()); });
}

}  // namespace Zorvane
