#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

// Lets the camera beside it draw without fog.
class DisableFogPerCamera : public Component {
private:
    void OnCreate() override;

    bool revertFogState = false;
};

}  // namespace Zorvane
