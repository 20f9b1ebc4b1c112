#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/component.h"
#include "ui/timing.h"

namespace Zorvane {

class Text;

// A label that counts down to a moment.
class Timer : public Component {
public:
    // `target` is in the ticks of `TimeManager::serverTime`. Once it has passed, `onEnd` runs at every refresh.
    void Init(int64_t target, std::function<void()> onEnd);

    // "1h 02m 03s", or under an hour "02m 03s", in the units of the current language. Every countdown that names its
    // units is written by this.
    static std::string Countdown(int64_t ticks);

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { refresh(); }
    void OnFrame(float dt) override;

    void refresh();

    Text* timerField = nullptr;
    Interval timeFromLastTimerUpdate;
    bool initiazlied = false;
    int64_t targetTime = 0;
    std::function<void()> endCallback;
};

}  // namespace Zorvane
