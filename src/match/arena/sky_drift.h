#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "match/arena/props.h"

namespace Zorvane {

// An endless layer of clouds or islets far below the arena. An orthographic view has no parallax of its own, so the
// layer follows the camera part of the way.
class SkyDrift : public Renderer {
public:
    Sphere Bounds() const override;
    void Draw(DrawList& list) const override;
    void Describe(Fields& fields) override;

private:
    void scatter() const;

    std::vector<Node*> variants;
    int rows = 4;  // and as many columns, in one repeat of the layer
    float height = -8;
    float speed = 0;   // along x
    float follow = 0;  // 0 is fixed in the world, 1 on the screen
    mutable std::vector<PlacedProp> pattern;
};

}  // namespace Zorvane
