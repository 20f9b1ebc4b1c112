/*
 * Turns ticks into day ids and back, and measures how much of a timer has run. Free timers and
 * paid ones treat a wrong clock in opposite ways: Since may call a stamp long expired, while
 * SincePaid then lets no time pass.
 */
#include "services/time_manager.h"

#include <chrono>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/system/clock.h"
#include "platform/backend.h"
#include "platform/platform.h"

namespace Zorvane {

int64_t TimeManager::serverTime() { return Clock::LocalTicks(); }

namespace {

using namespace std::chrono;

sys_days DayOf(int64_t ticks) { return sys_days(year(1) / January / 1) + days(ticks / Clock::kTicksPerDay); }

// Reads an id back into its day. The month's digits are told from the day's by the day falling in that month, which
// leaves one reading; a year of other than four digits is not one that a clock gives.
std::optional<sys_days> DayOfId(int64_t id) {
    // 26 December 2026 is day 360, so its id is 202612360. One month digit would leave 2360, too
    // long for a day; two leave month 12 and day 360, which agree.
    const std::string digits = std::to_string(id);
    if (id <= 0 || digits.size() < 6) return std::nullopt;
    const year y(std::stoi(digits.substr(0, 4)));
    for (const size_t monthDigits : {1, 2}) {
        const std::string rest = digits.substr(4 + monthDigits);
        if (rest.empty() || rest.size() > 3 || rest[0] == '0') continue;
        const unsigned m = std::stoul(digits.substr(4, monthDigits));
        const sys_days day = sys_days(y / January / 1) + days(std::stoi(rest) - 1);
        const year_month_day date(day);
        if (date.year() == y && date.month() == month(m)) return day;
    }
    return std::nullopt;
}

}  // namespace

int64_t TimeManager::GetDayId(int64_t ticks) {
    const sys_days day = DayOf(ticks);
    const year_month_day date(day);
    const auto dayOfYear = (day - sys_days(date.year() / January / 1)).count() + 1;
    return std::stoll(
        fmt::format("{}{}{}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()), dayOfYear));
}

int64_t TimeManager::Since(int64_t stamp, int64_t now) {
    // Returning now makes the elapsed time so long that an ordinary period is over. Negative
    // stamps leave here, before the subtraction below could overflow.
    if (stamp < 0 || (stamp > now && stamp - now > kFurthestAhead)) return now;
    return std::max<int64_t>(0, now - stamp);
}

int64_t TimeManager::SincePaid(int64_t stamp, int64_t now) {
    // kNotYetStamped has no special case: once the clock is right, it gives now - 1.
    if (!IsRightTime(now) || stamp >= now) return 0;
    return now - std::max<int64_t>(0, stamp);
}

bool TimeManager::IsLaterDay(int64_t time, int64_t dayId) {
    const std::optional<sys_days> last = DayOfId(dayId);
    const sys_days today = DayOf(time);
    // The same day is not later. An id over 366 days ahead is ignored, like such a stamp in Since.
    return !last || *last < today || *last - today > days(kFurthestAhead / Clock::kTicksPerDay);
}

// Exactly at midnight this is a whole day, not zero.
int64_t TimeManager::GetTimeLeftUntilNextDay() { return Clock::kTicksPerDay - Clock::UtcTicks() % Clock::kTicksPerDay; }

void TimeManager::GetTime(std::function<void(bool, int64_t)> callback) {
    Platform::Backend& backend = *Platform::Services.backend;
    if (!backend.IsLoggedIn()) return callback(false, Clock::UtcTicks());
    // The lambdas copy the callback, because the answer may come after this call has returned.
    backend.GetTime([=](int64_t ticks) { callback(true, ticks); },
                    [=](const auto&) { callback(false, Clock::UtcTicks()); });
}

}  // namespace Zorvane
