#pragma once

#include <string>
#include <string_view>

#include "data/quality.h"
#include "engine/render/sprite.h"

namespace Zorvane {

// The numbers are stored, so new kinds go at the end. A kind without a remark grants nothing.
enum class RewardType {
    MoneySoft,     // `number` coins
    MoneyHard,     // `number` gems
    SkinUnlock,    // hero `valueInt`, who becomes the current one
    WeaponUnlock,  // weapon `valueInt`
    WeaponPoint,
    AbilityUnlock,
    AbilityPoint,
    SlotUnlock,
    SimpleCase,
    MedKit,
    Empty,
    MoneySoftByLevel,  // coins that grow with the player's level
    RandomWeapon,      // one of the cheap ones
    RandomHero,        // likewise
    NoAds,             // the end of interstitial ads
    UnlockWeaponInApp,
    UnlockSkinInApp,  // the hero that the store has just delivered
    Offer,            // all that offer `valueInt` holds
    Key1,             // `number` keys
    Key2,             // likewise
    NewWorldUnlocked,
    LeagueUnlock,
    Energy,          // `number` of it, while energy is switched on
    EquipItem,       // item `valueInt` of the PlayerEquipmentItemType `number`
    Miner,           // a fresh run of the miner
    Vip,             // the trophy road's second lane
    PortalCrystals,  // `number` of them
    HeroCard,        // `number` cards of hero `valueInt`, and the hero too if need be
    HeroUpgradeOffer,
};

// Anything that the game gives away.
struct Reward {
    // The device setting in which the store leaves the hero for an `UnlockSkinInApp`.
    static constexpr std::string_view kPurchasedSkinSetting = "butngrf87k0iarfkiu1zubih";

    RewardType type = RewardType::MoneySoft;
    int number = 0;
    int valueInt = 0;
    bool RandomRewardInitialized = false;  // `valueInt` holds the choice of a random kind

    // Puts it into the profile. `item` names the occasion for the analytics; `onlyAudio` asks for a sound where there
    // is no pop-up.
    void Take(bool showPopup, std::string_view item = "unknown", bool onlyAudio = false) const;
    // Shows it in the reward pop-up without granting it.
    void Announce() const;
    // Chooses the hero of a `RandomHero` now, so that a screen can show it beforehand.
    void InitRandomReward();

    int FinalNumber() const;
    Zorvane::Quality Quality() const;
    // Empty for a kind that has none.
    Sprite icon() const;
    std::string name() const;

    bool operator==(const Reward&) const = default;
};

enum class CaseRewardType { General, Money };

// A reward of a random amount, as one entry of a weighted choice.
struct CaseReward : Reward {
    int Weight = 0;
    int ValueMin = 0, ValueMax = 0;  // the maximum is never reached
    int Round = 0;                   // amounts are multiples of it, unless it is 0

    CaseReward InitializeReward() const;
    int GetWeight() const { return Weight; }
};

}  // namespace Zorvane
