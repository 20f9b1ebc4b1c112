#pragma once

#include <memory>

#include "engine/animation/animated.h"
#include "engine/render/form.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Zorvane {

// A painted form around its node, or a mesh that code has built. Clips can move its "alpha" and "glow".
class Shape : public Renderer, public Animated {
public:
    Sphere Bounds() const override;
    void Draw(DrawList& list) const override;
    float* AnimatedProperty(std::string_view name) override;
    void Describe(Fields& fields) override;

    Form form;
    std::shared_ptr<const Mesh> mesh;  // drawn in place of the form
    Vec3 size{1};                      // unlike the node's scale, it leaves the children alone
    Paint paint;
    Material material;

private:
    Mat4 Matrix() const;
};

}  // namespace Zorvane
