/*
 * Keeps one character model in step with the profile and lets other code preview a different hero
 * through static calls. OnCreate records the instance and dresses the model; after that the
 * profile's OnChanged leads to onPlayerChanged, which acts when the hero or weapon differs from
 * the ids it last applied. The static calls check the instance first.
 */
#include "ui/lobby/home/lobby_character_manager.h"

#include "core/core.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/fields.h"
#include "fighter/char_skin.h"
#include "profile/player_data.h"

namespace Zorvane {
namespace {

const ComponentType<LobbyCharacterManager> componentType;

constexpr int kSkinClouds = 15;
constexpr int kWeaponClouds = 12;

}  // namespace

void LobbyCharacterManager::Describe(Fields& fields) {
    fields.Required("playerSpawn", playerSpawn);
    fields.Required("cloudsSkins", cloudsSkins);
    fields.Required("cloudsWeapon", cloudsWeapon);
    fields.Required("skinsCamera", skinsCamera);
    fields.Required("weaponsCamera", weaponsCamera);
}

void LobbyCharacterManager::OnCreate() {
    if (!Core::Player) return;  // the scene was opened before the start-up, and is about to be left
    instance = this;
    onPlayerChanged();
    Core::Player->OnChanged.Subscribe(this, &LobbyCharacterManager::onPlayerChanged);
}

void LobbyCharacterManager::OnFrame(float) { playerSpawn->UpdateShadow(); }

void LobbyCharacterManager::onPlayerChanged() {
    const int skinId = Core::Player->CurrentSkin();
    const int weaponId = Core::Player->CurrentWeapon();
    // A change that touches neither id leaves the model alone, including a preview put there by
    // Spawn.
    if (skinId == currentSkinId && weaponId == currentWeaponId) return;
    SpawnSkin(skinId, weaponId);
    // Stored after SpawnSkin, which compares the new hero with the old id to decide on clouds.
    currentSkinId = skinId;
    currentWeaponId = weaponId;
}

void LobbyCharacterManager::SpawnSkin(int skinId, int weaponId) {
    playerSpawn->SetSkin(skinId);
    playerSpawn->SetWeapon(weaponId);
    playerSpawn->SetLobby(true);
    playerSpawn->SetActive(true);
    // -1 means that nothing has been dressed yet, so the first hero appears without clouds.
    if (skinId != currentSkinId && currentSkinId != -1) cloudsSkins->Emit(kSkinClouds);
}

void LobbyCharacterManager::Spawn(int skinId, int weaponId) {
    // The remembered ids stay as they are, so they go on describing the profile's hero during a
    // preview.
    if (instance) instance->SpawnSkin(skinId, weaponId);
}

void LobbyCharacterManager::SetActiveLobbyCharacter(bool active) {
    if (instance) instance->playerSpawn->node->SetActive(active);
}

void LobbyCharacterManager::SetActiveSkinsCamera(bool active) {
    if (instance) instance->skinsCamera->SetActive(active);
}

void LobbyCharacterManager::SetActiveWeaponsCamera(bool active) {
    if (instance) instance->weaponsCamera->SetActive(active);
}

void LobbyCharacterManager::SpawnWeaponClouds() {
    if (instance) instance->cloudsWeapon->Emit(kWeaponClouds);
}

void LobbyCharacterManager::CleanBeforeExit() {
    if (instance) instance->playerSpawn->ReturnToPool();
}

}  // namespace Zorvane
