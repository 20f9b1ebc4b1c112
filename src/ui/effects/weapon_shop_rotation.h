#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

// A turntable.
class WeaponShopRotation : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFrame(float dt) override;

    float rotationSpeed = 110;  // degrees per second
};

}  // namespace Zorvane
