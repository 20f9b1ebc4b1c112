/*
 * Counts the fingers on a control; every change of the count goes through SetFingers, which moves
 * the face and tells the subclass.
 */
#include "engine/canvas/control.h"

#include "engine/scene/fields.h"

namespace Zorvane {

void Control::Describe(Fields& fields) {
    fields.Optional("interactable", interactable);
    fields.Optional("feedback", feedback);
    fields.Optional("pressedScale", pressedScale);
    fields.Optional("pressedFace", face);
    fields.Optional("pressDepth", pressDepth);
}

void Control::OnDisable() { SetFingers(0); }

void Control::OnPointerDown(Vec2) { SetFingers(fingers + 1); }

void Control::OnPointerUp(bool isTap) {
    // Disabling has set the count to zero, so a finger that lifts later is ignored.
    if (fingers == 0) return;
    SetFingers(fingers - 1);
    if (isTap && interactable && fingers == 0) OnTap();
}

void Control::SetFingers(int count) {
    fingers = count;
    if (face) face->SetLocalPosition({0, IsPressed() ? -pressDepth : 0, 0});
    OnPressChanged();
}

}  // namespace Zorvane
