#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

// Hangs its node's body, at the node's origin, from the nearest body above, for as long as both tumble. The limits are
// degrees either way from the pose in which they began to; the limb's axis runs from the origin through its collider.
class Joint : public Component {
public:
    void Describe(Fields& fields) override;

    float swing = 45;
    float twist = 20;
};

}  // namespace Zorvane
