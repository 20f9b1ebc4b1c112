/*
 * Pins a rectangle to the device's safe area by setting its anchors. Each frame compares the
 * present safe area, screen size and orientation with those last applied and lays out again on a
 * difference, while gaining focus or resuming does so regardless.
 */
#include "ui/widgets/safe_area.h"

#include "engine/canvas/rect_transform.h"
#include "engine/scene/fields.h"
#include "engine/system/log.h"

namespace Zorvane::VorlaGames::Tools::Components {

static const ComponentType<SafeArea> componentType;

void SafeArea::Describe(Fields& fields) { fields.Optional("constraint", constraint); }

void SafeArea::OnCreate() { _rectTransform = node->Get<RectTransform>(); }

// Every canvas covers the whole screen.
SafeArea::Conditions SafeArea::current() {
    return {Device.SafeArea(), {Vec2(0), Device.screenSize}, Device.orientation};
}

void SafeArea::ApplySafeArea() {
    applied = current();
    // Anchors are fractions of the parent: on a screen 2000 high, a safe area from 100 to 1900
    // gives 0.05 and 0.95.
    _rectTransform->anchorMin = applied._safeArea.min / applied._canvasPixelRect.Size();
    _rectTransform->anchorMax = applied._safeArea.max / applied._canvasPixelRect.Size();
    if (constraint != Constraint::None) {
        const int axis = constraint == Constraint::Horizontal ? 0 : 1;
        _rectTransform->anchorMin[axis] = 0;
        _rectTransform->anchorMax[axis] = 1;
    }
    _rectTransform->ClearOffsets();
}

void SafeArea::SetConstraint(Constraint newConstraint) {
    // The frame check does not compare the constraint, so a change has to be applied here.
    constraint = newConstraint;
    ApplySafeArea();
}

void SafeArea::logAndApply(std::string_view message) {
    Log::Write(Log::Level::Info, message);
    ApplySafeArea();
}

void SafeArea::OnFrame(float) {
    if (applied != current()) logAndApply("call update safeArea");
}

void SafeArea::OnFocus(bool focused) {
    if (focused) logAndApply("call focus safeArea");
}

void SafeArea::OnPause(bool paused) {
    if (!paused) logAndApply("call pause safeArea");
}

}  // namespace Zorvane::VorlaGames::Tools::Components
