#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

// Makes the button beside it click.
class ClickSound : public Component {
private:
    void OnCreate() override;
};

}  // namespace Zorvane
