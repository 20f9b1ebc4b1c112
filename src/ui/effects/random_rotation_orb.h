#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Zorvane {

// Tumbles at a steady speed about an axis that slowly wanders.
class RandomRotationOrb : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnFrame(float dt) override;

    float speed = 180;  // degrees per second
    Quat randomRotation = kNoRotation;
    Quat curretRotation = kNoRotation;  // its Euler angles, read as a direction, are the axis
    float timer = 0;
};

}  // namespace Zorvane
