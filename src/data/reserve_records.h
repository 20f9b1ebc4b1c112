/*
 * Plain catalogue records, with two small pieces of logic among them. One ties a list of sprites
 * to an enum by position, and works only after `Init` has built the map. The other finds the
 * income bonus for a number of heroes from two parallel lists.
 */
#pragma once

#include <map>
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

// One picture for each enumerator.
template <class Kind>
class SpritesByKind {
public:
    // Throws `std::out_of_range` for a kind beyond the end of the list, and for every kind before
    // `Init`.
    Sprite GetSprite(Kind kind) const { return sprites.at(kind); }

protected:
    void Index(const std::vector<Sprite>& inOrder) {
        // The position in the list is the enumerator's number, so reordering either side changes
        // which picture belongs to which kind.
        for (int number = 0; const Sprite& sprite : inOrder) sprites[Kind{number++}] = sprite;
    }

private:
    std::map<Kind, Sprite> sprites;
};

struct BulletTypesData : SpritesByKind<BulletType> {
    // The first sprite belongs to `None`, which has the number 0.
    std::vector<Sprite> bulletTypeSprites;

    void Init() { Index(bulletTypeSprites); }
    static std::string GetLocalization(BulletType type) { return "bullet_type_" + ToLowerAscii(EnumName(type)); }
};

struct WeaponAbilitiesData : SpritesByKind<WeaponAbilityType> {
    std::vector<Sprite> abilitiesSprites;

    void Init() { Index(abilitiesSprites); }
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

    // With `skinsNumber` 0, 5, 10 and 7 heroes owned, the step is 1, so this gives the second
    // bonus.
    float GetCurrentBonus(int owned) const { return incomeBonus.at(StepReached(owned, skinsNumber.size())); }
    // Stopping one step short keeps the `+ 1` inside the list, which needs at least two entries.
    // With 0, 5, 10 the answer for 7 owned is 10, and it is still 10 for 12 owned.
    int GetNextSkinsNumber(int owned) const { return skinsNumber.at(StepReached(owned, skinsNumber.size() - 1) + 1); }

private:
    // The first entry is never compared, so an owned count below it still gets step 0. The loop
    // stops at the first threshold not reached, hence the lists must rise.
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
