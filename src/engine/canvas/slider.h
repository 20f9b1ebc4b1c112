#pragma once

#include "engine/base/event.h"
#include "engine/canvas/control.h"

namespace Zorvane {

class Image;
class RectTransform;

// A value chosen by dragging a handle across the width of the handle's parent.
class Slider : public Control {
public:
    Slider() { pressedScale = 1; }

    float Value() const { return value; }
    // Clamped to the range.
    void SetValue(float wanted);

    void Describe(Fields& fields) override;
    void OnCreate() override { ShowValue(); }
    void OnPointerDown(Vec2 position) override;
    void OnPointerMove(Vec2 position) override;
    bool KeepsDrags() const override { return true; }

    float minValue = 0;
    float maxValue = 1;
    // Raised for every change, whether the player or code made it.
    Event<float> onValueChanged;

private:
    void ShowValue();

    float value = 0;
    RectTransform* handle = nullptr;
    Image* filling = nullptr;
};

}  // namespace Zorvane
