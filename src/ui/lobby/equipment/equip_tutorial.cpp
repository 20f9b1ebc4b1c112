/*
 * Chooses the lobby's tutorial overlay from the player's keys and opened chests.
 */
#include "ui/lobby/equipment/equip_tutorial.h"

#include "core/core.h"
#include "engine/scene/fields.h"
#include "profile/player_data.h"
#include "ui/lobby/home/ui_lobby.h"
#include "ui/ui_core.h"

namespace Zorvane {

static const ComponentType<EquipTutorial> componentType;

void EquipTutorial::TriggerLobbyAfterGameResult() {
    if (!Core::Player->EnoughMoney(MoneyType::Key1, 1) || Core::Player->Stats().Chest1Opened > 0) return;
    IsActive = true;
    Core::UI->lobby->SetTutorialOverlayShop();
}

void EquipTutorial::TriggerLobbyAfterChestTutorial() {
    // If the shop was closed with the chest unopened, the first step is checked again, so a player
    // still holding a key is sent back.
    Core::Player->Stats().Chest1Opened > 0 ? Core::UI->lobby->SetTutorialOverlayEquip() : TriggerLobbyAfterGameResult();
}

}  // namespace Zorvane
