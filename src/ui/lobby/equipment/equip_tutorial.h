#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

class EquipTutorial : public Component {
public:
    bool IsActive = false;
};

}  // namespace Zorvane
