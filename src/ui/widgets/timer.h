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

    // "01h 02m 03s", or under an hour "02m 03s", in the units of the current language: the timers of the lobby.
    static std::string Countdown(int64_t ticks);
    // "1h 02m 03s", and "0h 02m 03s" under an hour: what an offer has left. Every countdown that names its units is
    // written by one of these two.
    static std::string OfferCountdown(int64_t ticks);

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
