#pragma once

#include "engine/animation/animated.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace Zorvane {

// An unlit picture in the world: a blob shadow, a glow, a ring. Clips can move its "alpha" and "angle".
class WorldSprite : public Renderer, public Animated {
public:
    enum class Facing {
        Camera,
        Flat,     // in its node's x-z plane, with its top towards z
        Upright,  // in its node's x-y plane
    };

    Sphere Bounds() const override;
    void Draw(DrawList& list) const override;
    float* AnimatedProperty(std::string_view name) override;
    void Describe(Fields& fields) override;

    Sprite sprite;
    Vec2 size{1};
    Color color;
    Facing facing = Facing::Camera;
    float angle = 0;  // clockwise
    bool additive = false;
    int order = 0;  // among sprites, particles and trails; the higher covers the lower
};

}  // namespace Zorvane
