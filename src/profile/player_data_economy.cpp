/*
 * Applies the rules of money, experience, heroes, weapons and arenas to the profile's records.
 * Most methods read the catalogues in `Core`, change the balance or the equipment, and end in
 * `CallOnChanged`. Money goes through `PurseFor`, which maps a kind to its field, and `Book`,
 * which changes that field and tells the analytics. Experience turns into levels and their gifts,
 * and completed arenas into the next league. Analytics, screens and achievements are tested before
 * use, as they may be absent, while `Core::GameData` must be there.
 */
#include "core/core.h"
#include "data/game_data.h"
#include "data/game_settings.h"
#include "data/lookup.h"
#include "data/weapons_data.h"
#include "profile/player_data.h"
#include "services/ach_manager.h"
#include "services/analytics.h"
#include "ui/match/ui_level_up.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

constexpr int kWeaponOfEmptySlot = 1;
constexpr int kLevelsPerBetterKey = 5;

// Null for the kinds that the profile does not keep.
int64_t* PurseFor(PlayerBalance& balance, MoneyType type) {
    switch (type) {
        case MoneyType::Soft: return &balance.SoftMoney;
        case MoneyType::Hard: return &balance.HardMoney;
        case MoneyType::Key1: return &balance.Key1;
        case MoneyType::Key2: return &balance.Key2;
        case MoneyType::PortalCrystals: return &balance.PortalCrystals;
        case MoneyType::RewardAds: return &balance.RewardAds;
        default: return nullptr;
    }
}

// The amount is signed, and spending passes it negative. A kind without a purse changes no field.
void Book(PlayerBalance& balance, MoneyType type, int64_t amount, std::string_view source, std::string_view item) {
    if (int64_t* purse = PurseFor(balance, type)) *purse += amount;
    if (!Core::Analytics) return;
    if (type == MoneyType::Soft) Core::Analytics->SoftCurrency(source, item, amount);
    if (type == MoneyType::Hard) Core::Analytics->HardCurrency(source, item, amount);
}

}  // namespace

// A kind that has no purse is never enough, not even for a price of zero. A balance equal to the
// price is enough.
bool PlayerData::EnoughMoney(MoneyType type, int64_t number) {
    if (type == MoneyType::Energy) return Balance().Energy() >= number;
    const int64_t* purse = PurseFor(Balance(), type);
    return purse && *purse >= number;
}

void PlayerData::AddMoney(MoneyType type, int64_t number, std::string_view source, std::string_view item) {
    Book(Balance(), type, number, source, item);
    if (Core::Analytics) Core::Analytics->AddMoney(EnumName(type), number, source);
    CallOnChanged(PlayerDataField::Balance);
}

bool PlayerData::SpendMoney(MoneyType type, int64_t number, std::string_view source, std::string_view item) {
    // Tested before anything is booked, so a refusal leaves no trace in the profile or the
    // analytics, and a purse cannot be spent below zero.
    if (!EnoughMoney(type, number)) return false;
    Book(Balance(), type, -number, source, item);
    CallOnChanged(PlayerDataField::Balance);
    return true;
}

bool PlayerData::SpendMoney(Price price, std::string_view source, std::string_view item) {
    return SpendMoney(price.priceType, price.priceValue, source, item);
}

// Sets both purses to fixed sums, whatever they held, rather than adding to them.
void PlayerData::GiveMoney() {
    Balance().SoftMoney = 3'257'363;
    Balance().HardMoney = 835;
}

bool PlayerData::AddExp(int number, bool shown) {
    PlayerBalance& balance = Balance();
    // Reads the level afresh at each call, so inside the loop it gives the need of the level just
    // reached.
    const auto need = [&] { return Core::GameData->Levels.GetExpForLevel(balance.Level + 1); };
    const int oldLevel = balance.Level;
    // Shown before the addition, because the screen is given the old level and experience along
    // with the number to add.
    if (shown && Core::UI) Core::UI->exp->Show(balance.Level, balance.Exp, number, need());

    balance.Exp += number;
    // One addition can span several levels. At level 3 with 80 points, 150 more make 230; if the
    // needs are 100 and then 120, the loop leaves 130 at level 4 and 10 at level 5. Meeting a need
    // exactly also gains the level. `GetExpForLevel` has to give more than zero, or the loop would
    // not end.
    while (balance.Exp >= need()) {
        balance.Exp -= need();
        ++balance.Level;
        if (Core::Analytics) Core::Analytics->GetLevel(balance.Level + 1);
    }
    const bool levelledUp = balance.Level > oldLevel;
    // Granted with the level, not when the screen has finished filling its bar, which a player may never see.
    if (levelledUp) {
        for (const LevelUpGift& gift : LevelUpGifts(balance.Level)) gift.reward.Take(false, gift.item);
    }
    CallOnChanged(PlayerDataField::Balance);
    return levelledUp;
}

std::vector<LevelUpGift> PlayerData::LevelUpGifts(int level) {
    std::vector<LevelUpGift> gifts;
    // Goes by the level as the player sees it, one above the stored one: stored level 4 is shown
    // as 5 and brings `Key2`, while stored level 3 brings `Key1`.
    const RewardType key = (level + 1) % kLevelsPerBetterKey == 0 ? RewardType::Key2 : RewardType::Key1;
    gifts.push_back({{key, 1}, "level_up_key"});
    if (const EnergyData& energy = Core::GameSettings->Energy; energy.EnableEnergy)
        gifts.push_back({{RewardType::Energy, energy.LevelUpReward}, "level_up_energy"});
    return gifts;
}

// Lists the heroes that levels still to come will open. At level 3 a lock of 3 is left out, being
// open already, and a lock of 4 is listed. Owned heroes and those sold as an offer are left out as
// well.
std::vector<LevelUpReward> PlayerData::GetNextLevelRewards() {
    std::vector<LevelUpReward> rewards;
    for (const SkinData& skin : Core::GameData->Skins) {
        if (HasSkin(skin.id) || skin.price.priceType == MoneyType::Offer || skin.levelLock <= Balance().Level) continue;
        rewards.push_back({skin.levelLock, {.type = RewardType::SkinUnlock, .valueInt = skin.id}});
    }
    // Stable, so heroes that open at the same level keep the order of the catalogue.
    std::ranges::stable_sort(rewards, {}, &LevelUpReward::level);
    return rewards;
}

// A stored zero stands for no choice, and is replaced in the profile by the starting hero as it is
// read.
int PlayerData::CurrentSkin() {
    if (Balance().CurrentSkin == 0) SetCurrentSkin(kStartingSkinId);
    return Balance().CurrentSkin;
}

void PlayerData::ChooseSkin(int skinId) {
    if (!HasSkin(skinId)) return;
    SetCurrentSkin(skinId);
    CallOnChanged(PlayerDataField::Balance);
}

void PlayerData::UnlockSkin(int skinId, std::string_view source) {
    // A hero owned already ends it here, so the achievement and the analytics count each unlock
    // once.
    if (HasSkin(skinId)) return;
    std::vector<int>& owned = Balance().Skins;
    owned.push_back(skinId);
    if (skinId != kStartingSkinId && Core::Achivements) Core::Achivements->AddHero();
    CallOnChanged(PlayerDataField::Balance);
    // Comes after the hero was added, so the number sent includes it.
    if (Core::Analytics) Core::Analytics->UnlockSkin(skinId, source, Balance().Level, OwnedSkinsNumber());
}

bool PlayerData::HasSkin(int skinId) { return Contains(Balance().Skins, skinId); }

int PlayerData::OwnedSkinsNumber() {
    return static_cast<int>(
        std::ranges::count_if(Core::GameData->Skins, [&](const SkinData& hero) { return HasSkin(hero.id); }));
}

// Heroes that cannot be bought are not asked for, or the answer could stay false for good.
bool PlayerData::HasAllSkins() {
    return std::ranges::all_of(Core::GameData->Skins,
                               [&](const SkinData& hero) { return !hero.availableForPurchase || HasSkin(hero.id); });
}

// An id that the catalogue lacks does not count as withdrawn, so it stays among the owned, but it
// cannot stay the current hero, as there is nothing to play.
void PlayerData::CheckNotAvailableSkins() {
    const auto isWithdrawn = [](int skinId) {
        const SkinData* skin = Core::GameData->FindSkin(skinId);
        return skin && !skin->availableForPurchase;
    };
    const bool anyRemoved = std::erase_if(Balance().Skins, isWithdrawn) > 0;
    const bool currentIsGone = isWithdrawn(CurrentSkin()) || !Core::GameData->FindSkin(CurrentSkin());
    if (currentIsGone) SetCurrentSkin(kStartingSkinId);
    if (anyRemoved || currentIsGone) CallOnChanged(PlayerDataField::Balance);
}

// Ids that the catalogue lacks are passed over, and with no known hero the answer is `q1`.
Quality PlayerBalance::GetMaxHeroQuality() const {
    Quality best = Quality::q1;
    for (const int skinId : Skins) {
        if (const SkinData* skin = Core::GameData->FindSkin(skinId)) best = std::max(best, skin->quality);
    }
    return best;
}

int PlayerData::CurrentWeapon() {
    const auto weapon = Equipment().GetItem(PlayerEquipSlotType::weapon);
    return weapon ? weapon->c : kWeaponOfEmptySlot;
}

bool PlayerData::HasWeapon(int weaponId) {
    return std::ranges::any_of(Equipment().itemsData, [&](const PlayerEquipmentItem& item) {
        // The type is compared too, since `c` is an id within one kind of item, and an armor may
        // have the same number.
        return item.t == PlayerEquipmentItemType::w && item.c == weaponId;
    });
}

void PlayerData::GiveAllWeapons() {
    for (const WeaponData& weapon : Core::WeaponsData->Weapons) {
        if (!HasWeapon(weapon.id)) Equipment().AddWeapon(weapon.id);
    }
}

// Whether it is new has to be asked first: completing the last arena of a league empties the list,
// and the arena would then look incomplete.
bool PlayerData::CompleteArana(int arenaId) {
    const bool isNew = !IsArenaComplete(arenaId);
    if (isNew) {
        Balance().completeAranas.push_back(arenaId);
        CheckLeagueComplete();
    }
    CallOnChanged(PlayerDataField::Balance);
    return isNew;
}

bool PlayerData::CheckLeagueComplete() {
    const WorldsData& worlds = Core::GameData->Worlds;
    const auto isComplete = [&](const WorldData& world) {
        return CompleteArenasNumber(world.id) == std::ssize(world.arenas);
    };
    PlayerBalance& balance = Balance();
    // The last league has no successor, so with three leagues index 2 stops here. The signed size
    // keeps an empty catalogue at -1, which stops here too instead of wrapping round.
    if (balance.currentLeague >= std::ssize(worlds.leagues) - 1) return false;
    if (!std::ranges::all_of(worlds.CurrentLeague().worlds, isComplete)) return false;

    ++balance.currentLeague;
    // Emptied together with the step to the next league, because the list speaks for the current
    // league alone.
    balance.completeAranas.clear();
    Reward{.type = RewardType::LeagueUnlock, .valueInt = balance.currentLeague}.Announce();
    CallOnChanged(PlayerDataField::Balance);
    return true;
}

bool PlayerData::IsArenaComplete(int arenaId) { return Contains(Balance().completeAranas, arenaId); }

// Earlier leagues count as complete whatever the arena, since a league is left only when all its
// worlds are done; later ones count as incomplete.
bool PlayerData::IsArenaComplete(int arenaId, int leagueId) {
    const int current = Balance().currentLeague;
    return leagueId == current ? IsArenaComplete(arenaId) : leagueId < current;
}

// An `unlockArenaId` of zero asks for no earlier arena. An arena that the catalogue lacks is
// locked.
bool PlayerData::IsArenaUnlocked(int arenaId) {
    const ArenaData* arena = Core::GameData->Worlds.GetArena(arenaId);
    return arena && (arena->unlockArenaId == 0 || IsArenaComplete(arena->unlockArenaId));
}

int PlayerData::CompleteArenasNumber(int worldId) {
    const WorldData* world = Core::GameData->Worlds.GetWorld(worldId);
    // Counts the world's arenas rather than the entries of the list, so a repeated or unknown id
    // in the profile cannot raise the number.
    const auto isComplete = [&](const ArenaData& arena) { return IsArenaComplete(arena.id); };
    return world ? static_cast<int>(std::ranges::count_if(world->arenas, isComplete)) : 0;
}

}  // namespace Zorvane
