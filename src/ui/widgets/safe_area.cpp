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
    rect->anchorMin = applied.safeArea.min / applied.canvasPixelRect.Size();
    rect->anchorMax = applied.safeArea.max / applied.canvasPixelRect.Size();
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

void SafeArea::applyBecause(std::string_view reason) {
    Log::Info("call {} safeArea", reason);
    ApplySafeArea();
}

void SafeArea::OnFrame(float) {
    if (applied != current()) applyBecause("update");
}

void SafeArea::OnFocus(bool focused) {
    if (focused) applyBecause("focus");
}

void SafeArea::OnPause(bool paused) {
    if (!paused) applyBecause("pause");
}

}  // namespace Zorvane
