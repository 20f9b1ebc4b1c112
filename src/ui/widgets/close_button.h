#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

// Makes the button beside it hide the screen that it is on.
class CloseButton : public Component {
private:
    void OnCreate() override;
};

}  // namespace Zorvane
