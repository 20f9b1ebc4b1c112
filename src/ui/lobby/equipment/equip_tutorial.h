#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

// Leads a new player from the first key to the shop's chest, and from there to wearing what was in it.
class EquipTutorial : public Component {
public:
    void TriggerLobbyAfterGameResult();
    // For the shop, as it closes while the tutorial runs.
    void TriggerLobbyAfterChestTutorial();

    // Not kept over a restart. Wearing an item ends it.
    bool IsActive = false;
};

}  // namespace Zorvane
