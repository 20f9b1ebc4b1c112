#pragma once

#include "engine/scene/component.h"
#include "ui/timing.h"

namespace Zorvane {

class Text;
struct Reward;

// Currency for watching an ad: a short wait after each time, and a long one after the last of a series.
class FreeMoneyButton : public Component {
public:
    enum class ButtonState { Disabled, Active, Timer };

    bool isActive();

    void Describe(Fields& fields) override;

protected:
    // One currency's settings, and its counters in the profile.
    struct Series {
        std::string_view source;
        const Reward& reward;
        double period, bigPeriod;
        int length;
        int64_t& lastPickup;
        int& pickups;
    };

    virtual Series series() const = 0;
    virtual void onAdRequested() {}
    void grant() const;
    void setState(ButtonState newState);

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame(float dt) override;

private:
    void onTap();
    void onAdWatched();
    void updateState();

    Text* valueField = nullptr;
    Text* timerField = nullptr;
    Node* freeField = nullptr;
    Node* attentionImage = nullptr;
    ButtonState state = ButtonState::Disabled;
    Interval timeFromLastTimerUpdate;
};

// From a tap until the reward it is disabled; after a dismissed ad, until its screen is next shown.
class FreeHardButton : public FreeMoneyButton {
    Series series() const override;
    void onAdRequested() override { setState(ButtonState::Disabled); }
};

class FreeSoftButton : public FreeMoneyButton {
    Series series() const override;
};

// Energy for watching an ad, without any limit.
class FreeEnergyButton : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    Text* valueField = nullptr;
};

}  // namespace Zorvane
