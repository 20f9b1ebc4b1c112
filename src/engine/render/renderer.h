#pragma once

#include <span>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace Zorvane {

class DrawList;

// Anything that cameras draw: shapes, world sprites, particles, trails. Disabling it hides it.
class Renderer : public Component {
public:
    // Those that are running, in no particular order.
    static std::span<Renderer* const> All();

    // Whether its bounds are in view of some running camera.
    bool IsInView() const;

    // In the world.
    virtual Sphere Bounds() const = 0;
    virtual void Draw(DrawList& list) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    size_t place = 0;
};

}  // namespace Zorvane
