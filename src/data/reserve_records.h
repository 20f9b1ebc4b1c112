#pragma once

#include <string>
#include <vector>

#include "data/char_config.h"
#include "data/price.h"
#include "data/reward.h"
#include "engine/base/names.h"
#include "engine/base/strings.h"

// Records that the catalogue can hold but on which no rule of the game rests at present.

namespace Zorvane {

enum class BulletType { None, DoubleTogether, DoubleOneByOne, TrippleCone, TrippleRightLeft };
enum class WeaponAbilityType {
    BonusReward,
    GoesThroughTheEnemies,
    SpeedBonus,
    DistanceBonus,
    PoisonAttack,
    LiveChanceBonus,
    CandyPoison,
    GiftToEveryone,
};
enum class CardType { Common, Rare, Golden };
enum class CaseType { Type1, Type2, Type3 };
enum class EquipmentType { None, Armor, Weapon, Ring };
enum class EquipmentQuality { None, Common, Rare, Legendary };

struct BulletTypesData {
    std::vector<Sprite> bulletTypeSprites;

    Sprite GetSprite(BulletType type) const { return bulletTypeSprites.at(static_cast<size_t>(type)); }
    static std::string GetLocalization(BulletType type) { return "bullet_type_" + ToLowerAscii(EnumName(type)); }
};

struct WeaponAbilitiesData {
    std::vector<Sprite> abilitiesSprites;

    Sprite GetSprite(WeaponAbilityType type) const { return abilitiesSprites.at(static_cast<size_t>(type)); }
    static std::string GetLocalization(WeaponAbilityType type) {
        return "ability_type_" + ToLowerAscii(EnumName(type));
    }
};

struct WeaponAbility {
    WeaponAbilityType abilityType{};
    float bonusValue = 0;
};

// More income for owning more heroes. The lists are parallel, and rise.
struct SkinsBonusData {
    std::vector<int> skinsNumber;
    std::vector<float> incomeBonus;

    float GetCurrentBonus(int owned) const { return incomeBonus.at(StepReached(owned, skinsNumber.size())); }
    int GetNextSkinsNumber(int owned) const { return skinsNumber.at(StepReached(owned, skinsNumber.size() - 1) + 1); }

private:
    size_t StepReached(int owned, size_t steps) const {
        size_t step = 0;
        while (step + 1 < steps && owned >= skinsNumber.at(step + 1)) ++step;
        return step;
    }
};

struct PlayerIconData {
    int iconId = 0;
    Sprite sprite;
};

struct SlotsData {
    std::vector<int> unlockLevels;
};

struct MedkitData {
    Price price;
    Reward adsReward, purchaseReward;
    float ReloadTime = 5;
};

struct DailyQuestsPack {
    std::vector<int> questsIds;
};

struct EquipmentItem {
    int id = 0;
    EquipmentType type{};
    EquipmentQuality quality{};
    CharConfig charBonus;
    int weaponId = 0;
};

struct EquipmentData {
    std::vector<EquipmentItem> items;
};

struct CardSettings {
    CardType cardType{};
    Sprite backSprite;
    Color circlesColor, lightColor;
};

struct CardsSettings {
    std::vector<CardSettings> Cards;
};

}  // namespace Zorvane
