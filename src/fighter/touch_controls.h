#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Zorvane {

class RectTransform;
struct Touch;

// A part of the screen, given by its rectangle's anchors, that writes an axis every frame while it is running.
class TouchZone : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void updateDeltaTime(float deltaTime) = 0;

    // The first finger inside the zone, wherever it began.
    const Touch* zoneTouch() const;
    void write(Vec2 value);

    static constexpr Vec2 zeroVector{0};
    Vec2 inputValue{0};

private:
    std::string axisName;
};

// Points from its centre to the finger, always at full length.
class Joystick : public TouchZone {
public:
    void Describe(Fields& fields) override;

private:
    void updateDeltaTime(float) override;

    RectTransform* handler = nullptr;
    RectTransform* center = nullptr;
    float joystickRadius = 0;
};

// Follows a swipe, measured in screen heights.
class MoveArea : public TouchZone {
public:
    void Describe(Fields& fields) override;

private:
    void updateDeltaTime(float) override;

    float senseFactor = 1;
    bool accumulate = false;
    bool resetWhenZeroInput = false;
};

}  // namespace Zorvane
