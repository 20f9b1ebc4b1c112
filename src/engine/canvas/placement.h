#pragma once

#include <string_view>

#include "engine/base/math.h"

namespace Zorvane {

class Node;

// Where a rectangle lies on the screen. Its local points are canvas units from its bottom left corner.
struct Placement {
    Vec2 origin{0};  // pixels
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 size{0};

    static float PixelsPerUnit();
    static Placement OfScreen();
    // A node without a RectTransform fills its parent. A null node is the screen.
    static Placement Of(const Node* node);
    Placement OfChild(const Node& child) const;

    Vec2 ToScreen(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
    // Not a number while the rectangle is scaled to nothing.
    Vec2 ToLocal(Vec2 pixels) const;
    Vec2 Center() const { return ToScreen(size * 0.5f); }
    bool Contains(Vec2 pixels) const { return Rect{Vec2(0), size}.Contains(ToLocal(pixels)); }
    // The box around it, in pixels.
    Rect Bounds() const;
    Placement ScaledAboutCenter(float factor) const;
};

// A part of a rectangle, in fractions of its size. Authored as four numbers or by name: "center", a side ("top"), a
// corner ("topLeft"), "fill", a stretched edge ("fillTop"), or a stretched middle line ("fillX").
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    Vec2 Point() const { return (min + max) * 0.5f; }
};

void Parse(std::string_view text, Anchor& anchor);

inline bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace Zorvane
