#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

// Sounds the showing and hiding of the screen beside it.
class PopupSound : public Component {
private:
    void OnCreate() override;
};

}  // namespace Zorvane
