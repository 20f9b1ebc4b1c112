#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Zorvane {

// A node's rectangle on a canvas, in canvas units with y up, hung from a part of its parent's rectangle. The node's
// local rotation and scale act about the pivot. Every query is up to date, whatever has changed in this frame.
//
// Authored as anchor="topLeft" (a side, corner, "center", "fill", a stretched edge, or four numbers), at="x y",
// size="w h", pivot="x y" (by default the anchor) and margin="left bottom right top" for the stretched axes.
class RectTransform : public Component {
public:
    Vec2 Size() const;
    // The box around it, in screen pixels.
    Rect ScreenRect() const;
    // The pivot, in screen pixels.
    Vec2 ScreenPosition() const;
    void SetScreenPosition(Vec2 pixels);
    // Puts the edges exactly on the anchors.
    void ClearOffsets();

    void Describe(Fields& fields) override;

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{100};  // added to the size between the anchors
};

}  // namespace Zorvane
