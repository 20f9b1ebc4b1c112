#pragma once

#include "engine/animation/animated.h"
#include "engine/canvas/painter.h"
#include "engine/scene/component.h"

namespace Zorvane {

// What images and labels share. Disabling hides it.
class Graphic : public Component, public CanvasDrawable, public Animated {
public:
    void Describe(Fields& fields) override;
    float* AnimatedProperty(std::string_view name) override;

    Color color;
    Color gradient;  // multiplies the colour at the bottom edge, and less and less towards the top
};

}  // namespace Zorvane
