#pragma once

#include "engine/animation/animated.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Zorvane {

// A node's rectangle on a canvas, in canvas units with y up, hung from a part of its parent's rectangle. The node's
// local position shifts it, and its local rotation and scale act about the pivot. Every query is up to date, except
// that layouts move their children only at the end of the frame or in `Layout::Rebuild`.
//
// Authored as anchor="topLeft" (see `Anchor`), at="x y", size="w h", pivot="x y" (by default the anchor) and
// margin="left bottom right top" for the stretched axes.
class RectTransform : public Component, public Animated {
public:
    Vec2 Size() const;
    // Where it lies in a parent of that size, before the node's own transform.
    Rect RectIn(Vec2 parentSize) const;
    // The box around it, in screen pixels.
    Rect ScreenRect() const;
    // The pivot, in screen pixels.
    Vec2 ScreenPosition() const;
    void SetScreenPosition(Vec2 pixels);
    // Puts the edges exactly on the anchors.
    void ClearOffsets();

    void Describe(Fields& fields) override;
    float* AnimatedProperty(std::string_view name) override;

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{100};       // added to the size between the anchors
    bool shrinkToFit = false;  // scales it down, with all that it holds, when it is larger than its parent
};

}  // namespace Zorvane
