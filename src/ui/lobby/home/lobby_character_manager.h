#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

class CharSkin;
class ParticleSystem;

// The hero on the lobby's stage, who wears what the profile says. Outside that scene its operations do nothing.
class LobbyCharacterManager : public Component {
public:
    // Shows that hero and weapon, whatever the profile says.
    static void Spawn(int skinId, int weaponId);
    static void SetActiveLobbyCharacter(bool active);
    // The close-ups, which leave the right half of the screen to a panel.
    static void SetActiveSkinsCamera(bool active);
    static void SetActiveWeaponsCamera(bool active);
    static void SpawnWeaponClouds();
    // Hands the models back to their pools before the scene goes.
    static void CleanBeforeExit();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnFrame(float) override;
    void onPlayerChanged();
    void SpawnSkin(int skinId, int weaponId);

    static inline Ref<LobbyCharacterManager> instance;

    CharSkin* playerSpawn = nullptr;
    ParticleSystem* cloudsSkins = nullptr;
    ParticleSystem* cloudsWeapon = nullptr;
    Node* skinsCamera = nullptr;
    Node* weaponsCamera = nullptr;
    int currentSkinId = -1;
    int currentWeaponId = -1;
};

}  // namespace Zorvane
