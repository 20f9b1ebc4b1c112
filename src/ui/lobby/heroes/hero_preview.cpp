#include "ui/lobby/heroes/hero_preview.h"

#include "core/core.h"
#include "profile/player_data.h"
#include "ui/lobby/home/lobby_character_manager.h"

namespace Zorvane {

void HeroPreview::Show(int skinId, std::optional<int> weaponId) {
    LobbyCharacterManager::Spawn(skinId, weaponId.value_or(Core::Player->CurrentWeapon()));
    LobbyCharacterManager::SetActiveSkinsCamera(true);
}

void HeroPreview::End() {
    // Screens also hide as they are created, before there is a profile.
    if (!Core::Player || !Core::Player->Initialized) return;
    LobbyCharacterManager::Spawn(Core::Player->CurrentSkin(), Core::Player->CurrentWeapon());
}

}  // namespace Zorvane
