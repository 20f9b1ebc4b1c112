#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

// Writes the game's version on the label beside it.
class ApplicationVersion : public Component {
private:
    void OnCreate() override;
};

}  // namespace Zorvane
