/*
 * Puts rewards into the player's profile. `Take` hands the reward to `Grant`, which acts by type
 * and returns what a pop-up should show, if anything; `Announce` then shows that. An offer comes
 * back through `Take` once for each of its parts. Random kinds are resolved at this point, unless
 * `InitRandomReward` has already fixed the hero. `Core::Player` must exist, whereas the audio, the
 * interface and the miner's manager are checked for null before use.
 */
#include "core/audio_manager.h"
#include "core/core.h"
#include "data/game_data.h"
#include "data/game_settings.h"
#include "data/lookup.h"
#include "data/reward.h"
#include "data/weapons_data.h"
#include "engine/system/clock.h"
#include "engine/system/device_settings.h"
#include "engine/system/log.h"
#include "profile/miner_manager.h"
#include "profile/player_data.h"
#include "ui/lobby/heroes/ui_skins.h"
#include "ui/popups/ui_reward_popup.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

using enum RewardType;

constexpr size_t kMaxRandomCandidates = 5;
constexpr std::array kWeaponsNeverRandom{41, 42};
constexpr int kHeroNeverRandom = 25;

// One of the first few cheap records that are eligible.
template <class Record, class Test>
int RandomCheapId(const std::vector<Record>& records, Test isEligible, int fallback) {
    // `Where` keeps the order of the catalogue, so that order decides which records are among the
    // first few.
    auto candidates = Where(records, [&](const Record& record) {
        const MoneyType paidIn = record.price.priceType;
        return paidIn != MoneyType::Hard && paidIn != MoneyType::Offer && record.quality <= Quality::q2 &&
               isEligible(record.id);
    });
    // The minimum matters: resizing a shorter list to five would pad it with null pointers, which
    // the pick could then return.
    candidates.resize(std::min(candidates.size(), kMaxRandomCandidates));
    return candidates.empty() ? fallback : Random.Pick(candidates)->id;
}

// Weapons already owned stay eligible here, unlike heroes in `RandomHeroId`.
int RandomWeaponId(int fallback) {
    const auto isEligible = [](int id) { return !Contains(kWeaponsNeverRandom, id); };
    return RandomCheapId(Core::WeaponsData->Weapons, isEligible, fallback);
}

int RandomHeroId(int fallback) {
    const auto isEligible = [](int id) { return id != kHeroNeverRandom && !Core::Player->HasSkin(id); };
    return RandomCheapId(Core::GameData->Skins, isEligible, fallback);
}

// Each of these grants a reward and returns what a pop-up would show for it, if anything.
using Shown = std::optional<Reward>;

Shown GrantMoney(const Reward& reward, MoneyType money, std::string_view item, std::string_view source = "reward") {
    // `FinalNumber` applies the level factor to `MoneySoftByLevel`. The reward goes back with its
    // base `number`, so whoever shows it has to ask for the final one again.
    Core::Player->AddMoney(money, reward.FinalNumber(), source, item);
    return reward;
}

Shown GrantWeapon(int id) {
    // An id of 0 or less means that no weapon was found, so nothing is granted or shown.
    if (id <= 0) return {};
    Core::Player->Equipment().AddWeapon(id);
    // The result names the actual weapon, so the pop-up gets a `WeaponUnlock` and not the random
    // kind.
    return Reward{.type = WeaponUnlock, .valueInt = id};
}

Shown GrantRandomHero(int id) {
    // Ownership is tested again because the id may be a fallback, or may have been chosen earlier
    // by `InitRandomReward`, since when the player may have gained that hero.
    if (id <= 0 || Core::Player->HasSkin(id)) return {};
    Core::Player->UnlockSkin(id, "random_skin_reward");
    Core::Player->ChooseSkin(id);
    return Reward{.type = SkinUnlock, .valueInt = id};
}

Shown GrantEquipment(const Reward& reward) {
    const auto* item = Core::GameData->Equip.GetItem(reward.valueInt, PlayerEquipmentItemType{reward.number});
    // An unknown item is logged and skipped, and no pop-up follows.
    if (!item) {
        Log::Error("There is no equipment item {} of type {}", reward.valueInt, reward.number);
        return {};
    }
    Core::Player->Equipment().AddItem(*item);
    return reward;
}

void GrantNoAds() {
    Core::Player->Balance().NoAds = true;
    // The flag was written straight into the balance, so the change has to be announced by hand,
    // as for `Vip` and `Miner`.
    Core::Player->CallOnChanged(PlayerDataField::Balance);
    const AppStoreProduct* product = Core::GameData->GetAppStoreProductById("noads");
    // The product's second reward is only shown here, not granted. The size test guards the index.
    if (product && product->rewards.size() > 1) product->rewards[1].Announce();
}

void GrantPurchasedHero() {
    const int id = DeviceSettings::GetInt(Reward::kPurchasedSkinSetting);
    // A hero with id 0 counts as none, and the grant ends there.
    if (Core::GameData->GetSkin(id).id == 0) return;
    Core::Player->UnlockSkin(id, "inapp");
    if (Core::UI) Core::UI->skins->TriggerInAppUnlock(id);
}

void GrantOffer(int id) {
    if (!Core::GameSettings || !Core::Player->Initialized) return;
    if (const OfferData* offer = Core::GameSettings->Offers.GetOffer(id)) {
        // The parts are taken without pop-up or sound. An offer must not lead back to itself
        // through a part of type `Offer`, or this would never end.
        for (const Reward& part : offer->rewards) part.Take(false);
    }
}

Shown Grant(const Reward& reward, std::string_view item) {
    PlayerData& player = *Core::Player;
    PlayerBalance& balance = player.Balance();
    const int id = reward.valueInt;
    switch (reward.type) {
        case MoneySoft: return GrantMoney(reward, MoneyType::Soft, item);
        case MoneySoftByLevel: return GrantMoney(reward, MoneyType::Soft, item, "reward_by_level");
        case MoneyHard: return GrantMoney(reward, MoneyType::Hard, item);
        case Key1: return GrantMoney(reward, MoneyType::Key1, item);
        case Key2: return GrantMoney(reward, MoneyType::Key2, item);
        case PortalCrystals: return GrantMoney(reward, MoneyType::PortalCrystals, item);
        case Energy:
            // While energy is switched off, the reward is dropped and nothing is shown.
            return Core::GameSettings->Energy.EnableEnergy ? GrantMoney(reward, MoneyType::Energy, item) : Shown();
        case EquipItem: return GrantEquipment(reward);
        case WeaponUnlock: player.Equipment().AddWeapon(id); return reward;
        // Without an earlier choice `valueInt` serves as the fallback, used when no cheap weapon
        // qualifies.
        case RandomWeapon: return GrantWeapon(reward.RandomRewardInitialized ? id : RandomWeaponId(id));
        case RandomHero: return GrantRandomHero(reward.RandomRewardInitialized ? id : RandomHeroId(id));
        case SkinUnlock:
            player.SetCurrentSkin(id);
            player.UnlockSkin(id, "skin_unlock_reward");
            return reward;
        case HeroCard:
            player.UnlockSkin(id, "cards_reward");
            // The cards are added whether or not the hero was owned before, and no pop-up is asked
            // for.
            player.Skins().AddCards(id, reward.number);
            return {};
        case Miner:
            // A run bought again, as a store may deliver a purchase twice, first hands over what the last one dug.
            if (Core::MinerManager) Core::MinerManager->Collect();
            // `Begin` is called on the class, so a run starts even when there is no manager
            // object.
            MinerManager::Begin(balance, Clock::UtcTicks());
            player.CallOnChanged(PlayerDataField::Balance);
            return {};
        case Vip:
            balance.VipActive = true;
            player.CallOnChanged(PlayerDataField::Balance);
            return {};
        case NoAds: GrantNoAds(); return {};
        case UnlockSkinInApp: GrantPurchasedHero(); return {};
        case Offer: GrantOffer(id); return {};
        default: return {};
    }
}

}  // namespace

void Reward::Take(bool showPopup, std::string_view item, bool onlyAudio) const {
    // `onlyAudio` has no effect when a pop-up is asked for.
    if (!showPopup && onlyAudio && Core::Audio) Core::Audio->PlayUI(AudioManager::UISoundType::ChestShow);
    const Shown shown = Grant(*this, item);
    // What is announced is the result of the grant, so a `RandomHero` appears as the hero actually
    // won, and one that gave nothing brings no pop-up.
    if (showPopup && shown) shown->Announce();
}

void Reward::Announce() const {
    if (Core::UI) Core::UI->rewardPopup->Show(*this);
}

void Reward::InitRandomReward() {
    if (type != RandomHero) return;
    const int id = RandomHeroId(0);
    // With no eligible hero left, the starting one is filled in so that a screen has something to
    // show. That alone does not set the flag, so a reward not marked before is drawn afresh in
    // `Take`, with this id as the fallback.
    valueInt = id == 0 ? kStartingSkinId : id;
    RandomRewardInitialized |= id != 0;
}

}  // namespace Zorvane
