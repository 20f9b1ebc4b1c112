/*
 * Shows the time left until a target and calls back once it has passed. What is left is worked out
 * from the server time at each refresh, so frames missed or time spent disabled cause no drift;
 * the interval only paces the refreshes.
 */
#include "ui/widgets/timer.h"

#include "core/localization.h"
#include "core/strings_cache.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "engine/system/clock.h"
#include "services/time_manager.h"

namespace Zorvane {

static const ComponentType<Timer> componentType;

// The units are the language's own: "4h 00m 00s" reads "4時間00分00秒" in Japanese.
std::string Timer::Countdown(int64_t ticks) {
    const TimeLeft left(ticks);
    const auto digits = [](int64_t part) { return StringsCache::GetNumberWithZero(static_cast<int>(part)); };
    // At 59 minutes 59 seconds the hours are left out; one second more gives "01h 00m 00s".
    if (left.Hours() > 0)
        return Translate("countdown_hours", digits(left.Hours()), digits(left.Minutes()), digits(left.Seconds()));
    return Translate("countdown_minutes", digits(left.Minutes()), digits(left.Seconds()));
}

std::string Timer::OfferCountdown(int64_t ticks) {
    const TimeLeft left(ticks);
    const auto digits = [](int64_t part) { return StringsCache::GetNumberWithZero(static_cast<int>(part)); };
    // Hours are always written, and without a leading zero, unlike in Countdown.
    return Translate("countdown_hours", fmt::to_string(left.Hours()), digits(left.Minutes()), digits(left.Seconds()));
}

void Timer::Describe(Fields& fields) { fields.Required("timerField", timerField); }

void Timer::Init(int64_t target, std::function<void()> onEnd) {
    targetTime = target;
    endCallback = std::move(onEnd);
    // Set before the refresh below, which would otherwise return at once.
    initiazlied = true;
    refresh();
}

void Timer::OnFrame(float dt) {
    if (timeFromLastTimerUpdate.Tick(dt)) refresh();
}

void Timer::refresh() {
    // Enabling the component can refresh it before Init has given it a target.
    if (!initiazlied) return;
    const int64_t remaining = targetTime - TimeManager::serverTime();
    timerField->SetText(Countdown(remaining));
    // A copy, because it may start this timer anew.
    if (const auto onEnd = endCallback; onEnd && remaining <= 0) onEnd();
}

}  // namespace Zorvane
