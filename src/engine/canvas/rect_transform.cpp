/*
 * Computes a node's rectangle from anchors, pivot and offsets. RectIn is the plain formula for a
 * given parent size, while the screen queries go through Placement::Of and so walk up all the
 * parents on each call. Describe turns authored margins into the same offsets, so nothing else has
 * to know of them.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/canvas/placement.h"
#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<RectTransform> componentType;

Vec2 RectTransform::Size() const { return anchorMin == anchorMax ? sizeDelta : Placement::Of(node).size; }

Rect RectTransform::RectIn(Vec2 parentSize) const {
    // With a parent 400 wide, anchors 0 and 1, a sizeDelta of -40 and a centred pivot, x runs from
    // 20 to 380.
    const Vec2 min = anchorMin * parentSize + anchoredPosition - sizeDelta * pivot;
    return {min, min + (anchorMax - anchorMin) * parentSize + sizeDelta};
}

Rect RectTransform::ScreenRect() const { return Placement::Of(node).Bounds(); }

Vec2 RectTransform::ScreenPosition() const {
    const Placement placement = Placement::Of(node);
    return placement.ToScreen(placement.size * pivot);
}

void RectTransform::SetScreenPosition(Vec2 pixels) {
    const Placement parent = Placement::Of(node->Parent());
    const Vec2 shift = parent.ToLocal(pixels) - parent.ToLocal(ScreenPosition());
    // A parent scaled to nothing has no inverse, and its shift would spoil the position for good.
    if (std::isfinite(shift.x + shift.y)) anchoredPosition += shift;
}

void RectTransform::ClearOffsets() { anchoredPosition = sizeDelta = Vec2(0); }

void RectTransform::Describe(Fields& fields) {
    Anchor anchor;
    Vec4 margin(0);
    fields.Optional("anchor", anchor);
    anchorMin = anchor.min;
    anchorMax = anchor.max;
    pivot = anchor.Point();
    fields.Optional("pivot", pivot);
    fields.Optional("at", anchoredPosition);
    fields.Optional("size", sizeDelta);
    fields.Optional("margin", margin);
    fields.Optional("shrinkToFit", shrinkToFit);

    for (int axis : {0, 1}) {
        if (anchorMin[axis] == anchorMax[axis]) continue;
        // Replaces any authored size on a stretched axis. Margins of 10 and 30 with a centred
        // pivot give a sizeDelta of -40 and shift the position by 10 - 20 = -10, from which RectIn
        // gets a left edge of 10.
        sizeDelta[axis] = -margin[axis] - margin[axis + 2];
        anchoredPosition[axis] += margin[axis] + sizeDelta[axis] * pivot[axis];
    }
}

float* RectTransform::AnimatedProperty(std::string_view name) {
    if (name == "anchoredX") return &anchoredPosition.x;
    if (name == "anchoredY") return &anchoredPosition.y;
    if (name == "width") return &sizeDelta.x;
    if (name == "height") return &sizeDelta.y;
    return nullptr;
}

}  // namespace Zorvane
