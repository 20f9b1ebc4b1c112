#include "ui/widgets/timer.h"

#include "core/strings_cache.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "engine/system/clock.h"
#include "services/time_manager.h"

namespace Zorvane {
namespace {

const ComponentType<Timer> componentType;

std::string Countdown(int64_t seconds) {
    const auto digits = [](int64_t part) { return StringsCache::GetNumberWithZero(static_cast<int>(part)); };
    const int64_t hours = seconds / 3600;
    if (hours > 0) return Format("{0}h {1}m {2}s", digits(hours), digits(seconds / 60 % 60), digits(seconds % 60));
    return Format("{0}m {1}s", digits(seconds / 60 % 60), digits(seconds % 60));
}

}  // namespace

void Timer::Describe(Fields& fields) { fields.Required("timerField", timerField); }

void Timer::Init(int64_t target, std::function<void()> onEnd) {
    targetTime = target;
    endCallback = std::move(onEnd);
    initiazlied = true;
    refresh();
}

void Timer::OnFrame(float dt) {
    timeFromLastTimerUpdate += dt;
    if (timeFromLastTimerUpdate < 1) return;
    timeFromLastTimerUpdate = 0;
    refresh();
}

void Timer::refresh() {
    if (!initiazlied) return;
    const int64_t remaining = targetTime - TimeManager::serverTime();
    timerField->SetText(Countdown(remaining / Clock::kTicksPerSecond));
    // A copy, because it may start this timer anew.
    if (const auto onEnd = endCallback; onEnd && remaining <= 0) onEnd();
}

}  // namespace Zorvane
