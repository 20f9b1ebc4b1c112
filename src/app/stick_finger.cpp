/*
 * Turns a direction into a touch on the joystick: Began on the first pushed frame, Held while it
 * lasts, Ended once.
 */
#include "app/stick_finger.h"

#include "engine/canvas/rect_transform.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/system/device.h"

namespace Zorvane {
namespace {

constexpr int kFingerId = -2;
// On a screen 1000 high the finger lies 60 from the centre, whatever the direction's length.
constexpr float kReachInScreenHeights = 0.06f;

}  // namespace

void StickFinger::Push(Vec2 direction) {
    const bool pushed = direction != Vec2(0);
    if (pushed && !center) center = Scene::FindWithTag("JoystickCenter");

    const bool wasDown = std::exchange(down, pushed && center && center->IsActiveInHierarchy());
    if (down) {
        const Vec2 offset = Normalized(direction) * kReachInScreenHeights * Device.screenSize.y;
        position = center->Get<RectTransform>()->ScreenPosition() + offset;
        Input::ReportTouch(kFingerId, wasDown ? TouchPhase::Held : TouchPhase::Began, position);
    } else if (wasDown) {
        // Lifted at the last position, because the joystick may be gone by now.
        Input::ReportTouch(kFingerId, TouchPhase::Ended, position);
    }
}

}  // namespace Zorvane
