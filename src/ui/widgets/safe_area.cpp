#include "ui/widgets/safe_area.h"

#include "engine/canvas/rect_transform.h"
#include "engine/scene/fields.h"
#include "engine/system/log.h"

namespace Zorvane {

static const ComponentType<SafeArea> componentType;

void SafeArea::Describe(Fields& fields) { fields.Optional("constraint", constraint); }

// Every canvas covers the whole screen.
SafeArea::Conditions SafeArea::current() {
    return {Device.SafeArea(), {Vec2(0), Device.screenSize}, Device.orientation};
}

void SafeArea::ApplySafeArea() {
    applied = current();
    auto* rect = node->Get<RectTransform>();
    rect->anchorMin = applied._safeArea.min / applied._canvasPixelRect.Size();
    rect->anchorMax = applied._safeArea.max / applied._canvasPixelRect.Size();
    if (constraint != Constraint::None) {
        const int axis = constraint == Constraint::Horizontal ? 0 : 1;
        rect->anchorMin[axis] = 0;
        rect->anchorMax[axis] = 1;
    }
    rect->ClearOffsets();
}

void SafeArea::SetConstraint(Constraint newConstraint) {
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

}  // namespace Zorvane
