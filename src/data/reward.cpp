/*
 * Works out what a reward amounts to and how it looks, without granting it. The meaning of
 * `number` and `valueInt` depends on `type`, so each method switches on it and looks up the hero,
 * weapon or item in the catalogue.
 */
#include "data/reward.h"

#include "core/core.h"
#include "data/game_data.h"
#include "data/game_settings.h"
#include "data/weapons_data.h"
#include "engine/base/random.h"
#include "profile/player_data.h"

namespace Zorvane {
namespace {

using enum RewardType;

constexpr int kMaxLevelFactor = 10;

// For equipment `number` holds the item's type, not an amount. An unknown item yields a shared
// blank, static so that the returned reference stays valid.
const EquipItemData& ItemOf(const Reward& reward) {
    static const EquipItemData blank{};
    const auto* item = Core::GameData->Equip.GetItem(reward.valueInt, PlayerEquipmentItemType{reward.number});
    return item ? *item : blank;
}

}  // namespace

int Reward::FinalNumber() const {
    if (type != MoneySoftByLevel) return number;
    // Integer division raises the factor every second level: level 1 gives 1, level 7 gives 4, and
    // from level 18 on it stays at 10.
    return number * std::min(Core::Player->Balance().Level / 2 + 1, kMaxLevelFactor);
}

Quality Reward::Quality() const {
    switch (type) {
        case SkinUnlock: return Core::GameData->GetSkin(valueInt).quality;
        case WeaponUnlock: return Core::WeaponsData->GetWeapon(valueInt).quality;
        case EquipItem: return ItemOf(*this).quality;
        default: return Quality::q1;
    }
}

Sprite Reward::icon() const {
    const UIIcons& icons = Core::GameSettings->Icons;
    switch (type) {
        case MoneySoft:
        case MoneySoftByLevel: return icons.SoftMoneyBig;
        case MoneyHard: return icons.HardMoneyBig;
        case SkinUnlock:
        case HeroCard: return Core::GameData->GetIconBySkin(valueInt);
        case WeaponUnlock: return Core::WeaponsData->GetView(valueInt).icon;
        case MedKit: return icons.MedkitBig;
        case Key1: return icons.Key1Icon;
        case Key2: return icons.Key2Icon;
        case Energy: return icons.Energy;
        case EquipItem: return ItemOf(*this).icon;
        case PortalCrystals: return icons.PortalCrystals;
        default: return {};
    }
}

std::string Reward::name() const {
    switch (type) {
        case MoneySoft: return "Divaz Ovazi";
        case MoneyHard: return "Zidir Eroz";
        case MedKit: return "Medkit";
        default: return "";
    }
}

CaseReward CaseReward::InitializeReward() const {
    // Rounds down: a draw of 37 with a `Round` of 20 gives 20, and a draw below `Round` gives 0.
    // The test for 0 avoids a division by zero.
    const int amount = Random.Range(ValueMin, ValueMax);
    // Only the reward part is filled in. Weight and range are zero in the result, so further draws
    // must start from the original entry.
    return {{type, Round == 0 ? amount : amount / Round * Round, valueInt}};
}

}  // namespace Zorvane
