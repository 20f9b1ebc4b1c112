#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

class Camera;

// Keeps its node facing the screen.
class LookAtCamera : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;

    void face();

    Ref<Camera> cam;
};

}  // namespace Zorvane
