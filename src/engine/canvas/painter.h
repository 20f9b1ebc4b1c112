#pragma once

#include "engine/canvas/placement.h"
#include "engine/render/overlay.h"
#include "engine/render/sprite.h"

namespace Zorvane {

// Draws in the local units of one rectangle, faded and tinted as the groups and controls above it say.
struct Painter {
    Overlay& overlay;
    Placement placement;
    Color tint;
    bool greyed = false;
    Overlay::Blend blend = Overlay::Blend::Normal;

    // The corners' positions are local.
    void Quad(const Texture& texture, std::array<Overlay::Corner, 4> corners) const;
    void Box(const SpriteRegion& region, Rect box, Color top, Color bottom) const;
};

// A component that also derives from this draws at its node's place in the order of the canvas, while it is running.
class CanvasDrawable {
public:
    virtual void Draw(const Painter& painter) = 0;

protected:
    ~CanvasDrawable() = default;
};

}  // namespace Zorvane
