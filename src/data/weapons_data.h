#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/equipment_settings.h"
#include "data/price.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"

namespace Zorvane {

class GameData;

struct WeaponData {
    bool availableInGame = true;  // false for what only summons carry
    int id = 0;
    Price price;
    Quality quality = Quality::q1;
    StatsContainer bonusStats;
    EquipUpgradeData equipUpgrades;
    int levelLock = 0;

    std::string analyticsName() const;
    // A text key.
    std::string itemName() const { return "equip_weapon_name_" + std::to_string(id); }
    bool LevelLocked() const;
    Price GetHardPrice() const;
};

// How the weapon of the same id looks and sounds.
struct WeaponView {
    int id = 0;
    Sprite icon;
    Template prefab;
    EquipUpgradeData upgrades;
    AudioClip shotAudio, hitBodyAudio, hitGroundAudio;
};

class WeaponsData {
public:
    // From content/Data/Weapons.json; its perks point into `gameData`. Throws ContentError.
    static std::unique_ptr<WeaponsData> Load(const GameData& gameData);
    // Sorts the weapons by their level lock and makes the views' pools.
    void Init();

    float baseBulletTravelDistance = 0;
    std::vector<WeaponData> Weapons;
    std::vector<WeaponView> Views;

    // An unknown id logs an error and gives a blank record.
    const WeaponData& GetWeapon(int id) const;
    const WeaponView& GetView(int id) const;
    // Null for an unknown id, and no error.
    const WeaponData* FindWeapon(int id) const;
    const WeaponData* GetRandomWeaponByQuality(Quality quality) const;
};

}  // namespace Zorvane
