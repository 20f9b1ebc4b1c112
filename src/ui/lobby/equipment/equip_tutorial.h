#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

class EquipTutorial : public Component {
public:
    void TriggerLobbyAfterGameResult() {}

    bool IsActive = false;
};

}  // namespace Zorvane
