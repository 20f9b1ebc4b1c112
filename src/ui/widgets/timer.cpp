#include "ui/widgets/timer.h"

#include "core/strings_cache.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "engine/system/clock.h"
#include "services/time_manager.h"

namespace Zorvane {

static const ComponentType<Timer> componentType;

std::string Timer::Countdown(int64_t ticks) {
    const int64_t seconds = ticks / Clock::kTicksPerSecond;
    const auto digits = [](int64_t part) { return StringsCache::GetNumberWithZero(static_cast<int>(part)); };
    const int64_t hours = seconds / 3600;
    if (hours > 0) return Format("{0}h {1}m {2}s", digits(hours), digits(seconds / 60 % 60), digits(seconds % 60));
    return Format("{0}m {1}s", digits(seconds / 60 % 60), digits(seconds % 60));
}

void Timer::Describe(Fields& fields) { fields.Required("timerField", timerField); }

void Timer::Init(int64_t target, std::function<void()> onEnd) {
    targetTime = target;
    endCallback = std::move(onEnd);
    initiazlied = true;
    refresh();
}

void Timer::OnFrame(float dt) {
    if (timeFromLastTimerUpdate.Tick(dt)) refresh();
}

void Timer::refresh() {
    if (!initiazlied) return;
    const int64_t remaining = targetTime - TimeManager::serverTime();
    timerField->SetText(Countdown(remaining));
    // A copy, because it may start this timer anew.
    if (const auto onEnd = endCallback; onEnd && remaining <= 0) onEnd();
}

}  // namespace Zorvane
