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

// A point of damage is worth about three of health.
int64_t Worth(const StatsContainer& stats) { return 3 * stats.damage + stats.health; }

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

// The quality that coins alone can bring the hero to, and then its present strength.
std::pair<int, int64_t> Promise(int id) {
    const SkinsUpgrades& heroes = Core::Player->Skins();
    const bool hasCards = heroes.GetCardsNumber(id) >= heroes.GetCardsNumberForUpgrade(id);
    return {static_cast<int>(heroes.GetCurrentQuality(id)) + hasCards,
            Worth(Core::GameData->GetSkin(id).GetStats(false))};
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

std::vector<Item> SpareItems(ItemType type) {
    std::vector<Item> spare = Equipment().itemsData;
    std::erase_if(spare, [&](const Item& item) { return item.t != type || item.IsItemEquiped(); });
    std::ranges::stable_sort(spare, {}, [](const Item& item) { return Worth(item.GetStats()); });
    return spare;
}

bool IsFullyUpgraded(const Item& item) { return item.GetLevel() >= Core::GameData->Equip.maxEquipLevel; }

// Once what is worn has had its last upgrade, only an item of a higher quality can go further, and it is put on even
// while it is worth a little less.
bool WearTheBest(Slot slot) {
    const std::optional<Item> worn = Equipment().GetItem(slot);
    std::vector<Item> spare = SpareItems(worn ? worn->t : ItemType::r);
    if (worn && worn->t != ItemType::r && IsFullyUpgraded(*worn)) {
        std::erase_if(spare, [&](const Item& item) { return item.GetQuality() <= worn->GetQuality(); });
        std::ranges::stable_sort(spare, {}, &Item::GetQuality);
        if (spare.empty()) return false;
    } else if (spare.empty() || (worn && Worth(spare.back().GetStats()) <= Worth(worn->GetStats()))) {
        return false;
    }
    Equipment().EquipItem(spare.back(), slot);
    return true;
}

// Gives up spare items, the poorest first, if they and the coins are enough for a whole level.
bool UpgradeItem(Slot slot) {
    using Rules = EquipUpgradeData;
    const std::optional<Item> worn = Equipment().GetItem(slot);
    if (!worn || IsFullyUpgraded(*worn)) return false;

    const int needed = Rules::getPointToUpgrade(worn->GetQuality(), worn->GetLevel() + 1) - worn->p;
    std::vector<Item> offered;
    int points = 0;
    for (const Item& item : SpareItems(worn->t)) {
        if (points >= needed) break;
        offered.push_back(item);
        points += Rules::getPointFromDestroy(item.GetQuality(), item.p);
    }
    if (points < needed || !Pay({MoneyType::Soft, points * kCoinsPerPoint})) return false;
    for (const Item& item : offered) Equipment().RemoveItem(item);
    return Equipment().AddItemUpgradePoints(worn->i, points);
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

Gains VisitLobby() {
    Gains gains;
    const size_t heroesBefore = Balance().Skins.size();
    ClaimRoadAndQuests();
    for (const MoneyType key : {MoneyType::Key1, MoneyType::Key2}) gains.chests += OpenChests(key);
    GatherHeroes();
    gains.heroes = static_cast<int>(Balance().Skins.size() - heroesBefore);

    for (const Slot slot : PlayerEquipment::kSlots) gains.upgrades += WearTheBest(slot);
    while (UpgradeItem(Slot::weapon) || UpgradeItem(Slot::armor) || UpgradeHero()) ++gains.upgrades;
    return gains;
}

std::string DescribeKit() {
    const auto describe = [](Slot slot) {
        const std::optional<Item> item = Equipment().GetItem(slot);
        return item ? fmt::format("{}+{}", EnumName(item->GetQuality()), item->GetLevel()) : "none";
    };
    return fmt::format("hero level {}, weapon {}, armour {}, rings {} {}",
                       Core::Player->Skins().GetSkinLevel(Core::Player->CurrentSkin()), describe(Slot::weapon),
                       describe(Slot::armor), describe(Slot::ring1), describe(Slot::ring2));
}

}  // namespace Zorvane
