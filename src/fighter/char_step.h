#pragma once

#include <functional>

#include "engine/animation/animated.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Zorvane {

// Sits beside a hero model's animator and passes on the footfalls of its clips.
class CharStep : public Component, public AnimationListener {
public:
    // Each replaces all handlers of its event. The model outlives its wearer, so the callback must be `Guarded`.
    void SetLeftCallback(std::function<void()> callback);
    void SetRightCallback(std::function<void()> callback);
    void StepLeft() { onStepLeft.Raise(); }
    void StepRight() { onStepRight.Raise(); }

    void OnAnimationEvent(std::string_view name) override;

    Event<> onStepLeft;
    Event<> onStepRight;
};

}  // namespace Zorvane
