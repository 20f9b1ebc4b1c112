#include "balance/thrifty_player.h"

#include <algorithm>

#include "core/core.h"
#include "data/game_data.h"
#include "data/game_settings.h"
#include "data/weapons_data.h"
#include "profile/player_data.h"

namespace Zorvane {
namespace {

using Item = PlayerEquipmentItem;
using ItemType = PlayerEquipmentItemType;
using Slot = PlayerEquipSlotType;

// As the portal and the forge charge.
constexpr int kCrystalsPerSummon = 10;
constexpr int kCoinsPerPoint = 75;

PlayerBalance& Balance() { return Core::Player->Balance(); }
PlayerEquipment& Equipment() { return Core::Player->Equipment(); }
bool Pay(Price price) { return Core::Player->SpendMoney(price, "test", "test"); }

ItemType TypeOf(Slot slot) {
    if (slot == Slot::weapon) return ItemType::w;
    return slot == Slot::armor ? ItemType::a : ItemType::r;
}

// The fighter that a hero makes with what is worn, with one slot holding another item, or nothing.
StatsContainer Fighter(int hero, Slot swapped, const std::optional<Item>& instead) {
    StatsContainer fighter = Core::GameData->GetSkin(hero).GetStats(false);
    for (const Slot slot : PlayerEquipment::kSlots) {
        const std::optional<Item> item = slot == swapped ? instead : Equipment().GetItem(slot);
        if (item) fighter.Add(item->GetStats());
    }
    return fighter;
}

// What decides a duel: the damage that the fighter deals in a second, times the health that it takes to bring it
// down. Every shot carries the sum of the damage of the hero and its kit. Perks and speed are left out.
double Strength(const StatsContainer& fighter) {
    return static_cast<double>(fighter.damage) * fighter.shotsPerSecond * static_cast<double>(fighter.health);
}

// What an item is worth to the present fighter in that slot.
double WorthIn(Slot slot, const std::optional<Item>& item) {
    return Strength(Fighter(Core::Player->CurrentSkin(), slot, item));
}

void ClaimRoadAndQuests() {
    const int reached = 24 * Balance().currentLeague + static_cast<int>(Balance().completeAranas.size());
    for (int& next = Balance().TrophyRoadLastFreeRewardTaken; next < reached; ++next)
        Core::GameData->TrophyRoad.freeRewards[next].Take(false);

    QuestsProgress& pack = Balance().QuestsProgress;
    for (int quest = 0; quest < pack.questsNumber(); ++quest) {
        if (!pack.IsQuestDone(quest) || pack.GetQuestTaken(quest)) continue;
        pack.SetTaken(quest, true);
        pack.GetQuest(quest)->reward.Take(false);
    }
    for (int chest = 0; chest < QuestsProgress::kChestCount; ++chest) {
        if (!pack.IsChestDue(chest)) continue;
        pack.takenCases.push_back(chest);
        Core::GameSettings->Chests.GetQuestRewardByI(chest).Take(false);
    }
}

int OpenChests(MoneyType key) {
    const ChestsData& chests = Core::GameSettings->Chests;
    int opened = 0;
    for (; Pay({key, 1}); ++opened) {
        const int64_t before = Balance().Stats.Chest1Opened;
        if (key == MoneyType::Key1 && before < std::ssize(chests.FirstRewardsForChest1)) {
            Equipment().AddItem(chests.FirstRewardsForChest1[before]);
        } else {
            const EquipItemContainer found = chests.GetRandomItemByQuality(chests.GetRandomQualityForCase(key));
            found.weapon ? Equipment().AddWeapon(found.weapon->id) : Equipment().AddItem(*found.equipItem);
        }
        Balance().Stats.AddOpenedChest(key);
    }
    return opened;
}

// The quality that coins alone can bring the hero to, and then the fighter that it makes now.
std::pair<int, double> Promise(int id) {
    const SkinsUpgrades& heroes = Core::Player->Skins();
    const bool hasCards = heroes.GetCardsNumber(id) >= heroes.GetCardsNumberForUpgrade(id);
    return {static_cast<int>(heroes.GetCurrentQuality(id)) + hasCards, Strength(Fighter(id, Slot::none, {}))};
}

// Gems go to a hero only when it promises a higher quality than any that is owned.
void GatherHeroes() {
    while (Pay({MoneyType::PortalCrystals, kCrystalsPerSummon})) Core::GameData->GetPortalReward(false)->Take(false);

    const auto best = [&] { return std::ranges::max(Balance().Skins, {}, Promise); };
    for (const SkinData& hero : Core::GameData->Skins) {
        const bool tempting = hero.inAppProduct.empty() && Promise(hero.id).first > Promise(best()).first;
        if (hero.availableForPurchase && tempting && Pay(hero.GetHardPrice()))
            Core::Player->UnlockSkin(hero.id, "test");
    }
    Core::Player->ChooseSkin(best());
}

bool IsWornElsewhere(const Item& item, Slot slot) {
    return std::ranges::any_of(PlayerEquipment::kSlots,
                               [&](Slot other) { return other != slot && item.IsItemEquiped(other); });
}

// What the slot could hold: what it holds and the items of its kind that no other slot holds.
std::vector<Item> Candidates(Slot slot) {
    std::vector<Item> candidates;
    for (const Item& item : Equipment().KnownItems())
        if (item.t == TypeOf(slot) && !IsWornElsewhere(item, slot)) candidates.push_back(item);
    return candidates;
}

// Puts on what is worth most there, leaving the slot as it is on a tie.
void WearTheBest(Slot slot) {
    const std::optional<Item> worn = Equipment().GetItem(slot);
    double most = WorthIn(slot, worn);
    std::optional<Item> best;
    for (const Item& item : Candidates(slot)) {
        if (const double worth = WorthIn(slot, item); worth > most) {
            most = worth;
            best = item;
        }
    }
    if (best) Equipment().EquipItem(*best, slot);
}

bool IsFullyUpgraded(const Item& item) { return item.GetLevel() >= Core::GameData->Equip.maxEquipLevel; }

// What the forge works on: of the items that can still go further, the one of the highest quality, which is worn in
// the end, and of those the one worth most, though what is worn may be worth more for now. The forge takes only what
// is worn, so that item is put on for its upgrade and taken off again while it is worth less, which comes to the same
// as upgrading it where it lies.
std::optional<Item> ForgeTarget(Slot slot) {
    const auto promise = [&](const Item& item) { return std::pair{item.GetQuality(), WorthIn(slot, item)}; };
    std::optional<Item> target;
    for (const Item& item : Candidates(slot)) {
        if (!IsFullyUpgraded(item) && (!target || promise(item) > promise(*target))) target = item;
    }
    const std::optional<Item> worn = Equipment().GetItem(slot);
    if (target && worn && target->GetQuality() < worn->GetQuality()) return std::nullopt;
    return target;
}

// The items that the forge may take for the target, the poorest first: any spare but the target.
std::vector<Item> Sacrifices(Slot slot, const Item& target) {
    std::vector<Item> spare = Candidates(slot);
    std::erase_if(spare, [&](const Item& item) { return item.i == target.i || item.IsItemEquiped(slot); });
    std::ranges::stable_sort(spare, {}, [&](const Item& item) { return WorthIn(slot, item); });
    return spare;
}

// Gives up spare items, the poorest first, if they and the coins are enough for a whole level.
bool UpgradeItem(Slot slot) {
    using Rules = EquipUpgradeData;
    const std::optional<Item> target = ForgeTarget(slot);
    if (!target) return false;

    const int needed = Rules::getPointToUpgrade(target->GetQuality(), target->GetLevel() + 1) - target->p;
    std::vector<Item> offered;
    int points = 0;
    for (const Item& item : Sacrifices(slot, *target)) {
        if (points >= needed) break;
        offered.push_back(item);
        points += Rules::getPointFromDestroy(item.GetQuality(), item.p);
    }
    if (points < needed || !Pay({MoneyType::Soft, points * kCoinsPerPoint})) return false;
    for (const Item& item : offered) Equipment().RemoveItem(item);
    return Equipment().AddItemUpgradePoints(target->i, points);
}

bool UpgradeHero() {
    SkinsUpgrades& heroes = Core::Player->Skins();
    const int id = Core::Player->CurrentSkin();
    const int cards = heroes.IsUpgradeCardsRequired(id) ? heroes.GetCardsNumberForUpgrade(id) : 0;
    if (!heroes.IsUpgradable(id) || heroes.GetCardsNumber(id) < cards || !Pay(*heroes.GetUpgradePrice(id)))
        return false;
    heroes.SpendCards(id, cards);
    heroes.UpgradeSkin(id);
    return true;
}

}  // namespace

ThriftyPlayer::ThriftyPlayer() { RecordWorn({}); }

Gains ThriftyPlayer::VisitLobby() {
    Gains gains;
    std::map<Slot, int> wornAtStart;
    for (const Slot slot : PlayerEquipment::kSlots) wornAtStart[slot] = Equipment().InstanceIn(slot);
    const size_t heroesBefore = Balance().Skins.size();
    ClaimRoadAndQuests();
    for (const MoneyType key : {MoneyType::Key1, MoneyType::Key2}) gains.chests += OpenChests(key);
    GatherHeroes();
    gains.heroes = static_cast<int>(Balance().Skins.size() - heroesBefore);

    for (const Slot slot : PlayerEquipment::kSlots) WearTheBest(slot);
    while (UpgradeItem(Slot::weapon) || UpgradeItem(Slot::armor) || UpgradeHero()) ++gains.upgrades;
    for (const Slot slot : PlayerEquipment::kSlots) WearTheBest(slot);
    gains.upgrades += RecordWorn(wornAtStart);
    return gains;
}

// An item that stayed on through the visit has its levels counted already. Instance ids hold only within a visit,
// since the lobby numbers the items afresh, so what was worn before is kept by its worth alone.
int ThriftyPlayer::RecordWorn(const std::map<PlayerEquipSlotType, int>& wornAtStart) {
    int better = 0;
    for (const Slot slot : PlayerEquipment::kSlots) {
        const std::optional<Item> worn = Equipment().GetItem(slot);
        if (!worn) continue;
        std::vector<Item>& before = wornBefore[slot];
        const double worth = WorthIn(slot, worn);
        const auto start = wornAtStart.find(slot);
        const bool putOn = start == wornAtStart.end() || start->second != worn->i;
        better += putOn && std::ranges::none_of(before, [&](const Item& item) { return WorthIn(slot, item) >= worth; });
        before.push_back(*worn);
    }
    return better;
}

std::string ThriftyPlayer::DescribeKit() {
    const auto describe = [](Slot slot) {
        const std::optional<Item> item = Equipment().GetItem(slot);
        return item ? fmt::format("{}+{}", EnumName(item->GetQuality()), item->GetLevel()) : "none";
    };
    return fmt::format("hero level {}, weapon {}, armour {}, rings {} {}",
                       Core::Player->Skins().GetSkinLevel(Core::Player->CurrentSkin()), describe(Slot::weapon),
                       describe(Slot::armor), describe(Slot::ring1), describe(Slot::ring2));
}

}  // namespace Zorvane
