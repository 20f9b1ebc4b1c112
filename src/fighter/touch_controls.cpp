/*
 * Turns touches within a part of the screen into the value of a named input axis. An enabled zone
 * is called on each `onUpdateDelta`: `zoneTouch` picks a touch, the joystick or move area derives
 * a vector from it, and `write` passes that on to `InputManager`. The joystick reports a direction
 * from its centre, the move area a swipe.
 */
#include "fighter/touch_controls.h"

#include "core/core.h"
#include "core/global_events.h"
#include "engine/canvas/rect_transform.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/system/device.h"
#include "fighter/input_manager.h"
#include "ui/ui_core.h"

namespace Zorvane {

static const ComponentType<Joystick> joystickType;
static const ComponentType<MoveArea> moveAreaType;

void TouchZone::Describe(Fields& fields) { fields.Required("axisName", axisName); }

void TouchZone::OnEnable() { GlobalEvents::onUpdateDelta.Subscribe(this, &TouchZone::updateDeltaTime); }
void TouchZone::OnDisable() { GlobalEvents::onUpdateDelta.Unsubscribe(this); }

// Measured every time, because a window can be resized in the middle of a match.
const Touch* TouchZone::zoneTouch() const {
    const RectTransform& rt = *node->Get<RectTransform>();
    // Anchors are fractions of the screen: on one 1920 wide, an `anchorMax.x` of 0.5 puts the
    // right edge at 960.
    const Vec2 minScreenCoords = rt.anchorMin * Device.screenSize;
    const Vec2 maxScreenCoords = rt.anchorMax * Device.screenSize;
    for (const Touch& touch : Input::Touches()) {
        if (Rect{minScreenCoords, maxScreenCoords}.Contains(touch.position)) return &touch;
    }
    return nullptr;
}

void TouchZone::write(Vec2 value) {
    // Kept here as well, because an accumulating `MoveArea` adds the next swipe to it.
    inputValue = value;
    InputManager::WriteAxis(axisName, value);
}

void Joystick::Describe(Fields& fields) {
    TouchZone::Describe(fields);
    fields.Required("handler", handler);
    fields.Required("center", center);
    fields.Required("joystickRadius", joystickRadius);
}

void Joystick::updateDeltaTime(float) {
    const Touch* touch = Core::UI->GameInputAvailable() ? zoneTouch() : nullptr;
    const Vec2 centerPosition = center->ScreenPosition();
    // Distance from the centre doesn't count, so the handle is drawn at the full radius for a
    // touch off centre. Without a touch, or while game input is unavailable, it returns to the
    // middle.
    write(touch ? Normalized(touch->position - centerPosition) : zeroVector);
    handler->anchoredPosition = joystickRadius * inputValue;
}

void MoveArea::Describe(Fields& fields) {
    TouchZone::Describe(fields);
    fields.Optional("senseFactor", senseFactor);
    fields.Optional("accumulate", accumulate);
    fields.Optional("resetWhenZeroInput", resetWhenZeroInput);
}

void MoveArea::updateDeltaTime(float) {
    const Touch* touch = zoneTouch();
    // The zero has to be written, since the axis would otherwise keep its last value.
    if (!touch || (resetWhenZeroInput && Approximately(glm::length(touch->delta), 0))) return write(zeroVector);

    // Dividing by the height makes swipes independent of resolution: 108 pixels on a height of
    // 1080 count as 0.1 before `senseFactor`.
    const float screenFactor = 1 / Device.screenSize.y;
    const Vec2 swipe = touch->delta * screenFactor * senseFactor + (accumulate ? inputValue : zeroVector);
    // Limits the length to 1, also for an accumulated sum, and leaves shorter swipes as they are.
    write(glm::length(swipe) > 1 ? Normalized(swipe) : swipe);
}

}  // namespace Zorvane
