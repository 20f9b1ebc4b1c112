#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

// Anything that cameras draw: shapes, world sprites, particles, trails. Disabling it hides it.
class Renderer : public Component {
public:
    // Whether its bounds are in view of some running camera.
    bool IsInView() const;
};

}  // namespace Zorvane
