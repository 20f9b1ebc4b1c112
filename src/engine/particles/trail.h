#pragma once

#include "engine/render/renderer.h"

namespace Zorvane {

// A fading ribbon along the path that its node has taken.
class Trail : public Renderer {
public:
    void Clear();

    void Describe(Fields& fields) override;
};

}  // namespace Zorvane
