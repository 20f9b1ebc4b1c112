/*
 * Checks the rules by which the catalogue is read: how stats scale and add up, what a lookup gives
 * when it misses, and what perks, chests, bots and offers may turn up. The tests set the player's
 * progress or the clock through the lobby fixture and then ask the catalogue or the settings.
 * Rules that involve chance are tested by repeated draws, and the results are compared as sets or
 * as shares.
 */
#include <map>
#include <set>

#include "engine/system/device_settings.h"
#include "match/perks_progress.h"
#include "support/lobby_test.h"

namespace Zorvane {
namespace {

using testing::ElementsAre;
using CatalogueRules = LobbyTest;

TEST_F(CatalogueRules, StatsScaleInSinglePrecisionAlwaysFromTheirBase) {
    StatsContainer bag{.damage = 100, .health = 100};
    for (const auto& [level, damage] :
         {std::pair{9, 273}, {0, 100}, {1, 120}, {2, 141}, {3, 162}, {5, 203}, {8, 244}}) {
        // Level 9 comes first and 0 next, so a bag that scaled its current damage instead of its
        // base could not get back to 100.
        bag.ApplyLevel(level);
        EXPECT_EQ(bag.damage, damage) << level;
    }
    // Skin levels count from 1, which leaves the base as it is, and health stops growing at level
    // 51.
    for (const auto& [level, health] : {std::pair{1, 100}, {2, 104}, {50, 1092}, {51, 1146}, {60, 1146}}) {
        bag.ApplySkinLevel(level);
        EXPECT_EQ(bag.health, health) << level;
    }
}

TEST_F(CatalogueRules, BagsAddUpAndShowOnlyPositiveRows) {
    const PerkData* damage = Catalogue().Perks.GetPerk(PerkType::Damage);
    StatsContainer bag{.damage = 7, .shotsPerSecond = 0.125f, .perks = {{damage, 2}}};
    bag.Add({.moveSpeed = 4.5f, .perks = {{damage, 3}}});
    // The rows are texts built from the sums, so this has to follow Add. Health is zero and gets
    // no row, which moves the later ones up: 0.125 shots per second shows as 12, a speed of 4.5 as
    // 450, and the fourth place stays empty.
    bag.updateData();
    EXPECT_EQ(bag.statsNumber, 3);
    EXPECT_THAT(bag.statsValues, ElementsAre("7", "12", "450", ""));
    EXPECT_EQ(bag.GetTotalPerkLevel(PerkType::Damage).level, 5);
    EXPECT_EQ(bag.GetTotalPerkLevel(PerkType::MaxHealth).level, 0);
}

TEST_F(CatalogueRules, TablesOfPointsAndExperience) {
    // Negative points count as level 0, 50 is the first value that gives level 2, and 5000 points
    // still yield no more than 9.
    for (const auto& [points, level] : {std::pair{-60, 0}, {49, 1}, {50, 2}, {5000, 9}}) {
        EXPECT_EQ(EquipUpgradeData::getLevelFromUpgradePoints(Quality::q2, points), level);
    }
    EXPECT_EQ(EquipUpgradeData::getPointFromDestroy(Quality::q3, 120), 120);

    const LevelsData levels{{100, 200, 300}};
    // The level is an index into the table, and one below zero reads the first entry. Past the
    // end, each further level adds 500 to the last entry: level 3 is 300 + 500 = 800, and level 5
    // is 300 + 3 * 500 = 1800.
    for (const auto& [level, exp] : {std::pair{-4, 100}, {0, 100}, {2, 300}, {3, 800}, {5, 1800}}) {
        EXPECT_EQ(levels.GetExpForLevel(level), exp);
    }
    EXPECT_EQ(LevelsData().GetExpForLevel(3), 100000);
}

TEST_F(CatalogueRules, MissesGiveBlankRecordsOrNothing) {
    // A blank record has id 0, so a single sum covers all three misses.
    EXPECT_EQ(Catalogue().GetSkin(99).id + Core::WeaponsData->GetWeapon(98).id + Core::WeaponsData->GetView(97).id, 0);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("not found skin data99", "not found weapon data98", "not found weapon view97"));

    const WorldsData& worlds = Catalogue().Worlds;
    const auto& arenas = worlds.GetWorld(1)->arenas;
    EXPECT_EQ(worlds.GetNextArena(arenas[0].id), &arenas[1]);
    EXPECT_EQ(worlds.GetNextArena(arenas.back().id), nullptr);
    // The last arena of a world has no next arena; what it unlocks is the following world.
    EXPECT_EQ(worlds.GetUnlockedWorldByArena(arenas.back().id), worlds.GetWorld(2));
    EXPECT_EQ(worlds.GetArenaIndex(999), -1);
    // An unknown league falls back to the last one, and an unknown world and arena to the very
    // first bot.
    EXPECT_EQ(&worlds.getLeague(7), &worlds.leagues.back());
    EXPECT_EQ(&Settings().ArenaBots.GetBotForArena(9, 10), &Settings().ArenaBots.leagues[0].World1Bots[0]);
}

TEST_F(CatalogueRules, PerkOffersHonourLevelsLimitsAndExclusions) {
    const PerksData& perks = Catalogue().Perks;
    PerksProgress progress;
    // Collects the distinct types met in 1500 draws. A type that is missing from the set is taken
    // as one that can't be offered, so the number of draws must stay large compared with the
    // number of perks.
    const auto offered = [&](std::span<const PerkData* const> except = {}) {
        std::set<PerkType> types;
        for (int i = 0; i < 1500; ++i) types.insert(perks.GetRandomPerk(progress, except)->type);
        return types;
    };
    EXPECT_FALSE(offered().contains(PerkType::ExtraBullet));

    progress.gameLevel = 20;
    EXPECT_EQ(offered(perks.GamePerks).size(), perks.GamePerks.size());
    EXPECT_THAT(offered(std::span(perks.GamePerks).subspan(1)), ElementsAre(perks.GamePerks[0]->type));

    progress.Upgrade(PerkType::BulletObstaclesRebound, false);
    // One upgrade takes two perks out of the draw, and BulletObstaclesPenetration is one of them
    // although it was not upgraded itself.
    EXPECT_EQ(offered().size(), perks.GamePerks.size() - 2);
    EXPECT_FALSE(offered().contains(PerkType::BulletObstaclesPenetration));

    for (const PerkData* perk : perks.GamePerks) {
        // As many upgrades as a perk has levels bring it to its limit. With every game perk used
        // up, the draw must still return something, and that is DefaultPerk.
        for (size_t level = 0; level < perk->upgrades.size(); ++level) progress.Upgrade(perk->type, false);
    }
    EXPECT_THAT(offered(), ElementsAre(perks.DefaultPerk->type));
}

TEST_F(CatalogueRules, WhatSummonsUseNeverComesFromChestsOrDressesABot) {
    for (int i = 0; i < 300; ++i) {
        const WeaponData* weapon = Settings().Chests.GetRandomItemByQuality(Quality::q1).weapon;
        // The item may be a piece of equipment, and then its weapon is null.
        EXPECT_TRUE(!weapon || weapon->availableInGame);
        // Bots are drawn for player levels 0 to 39, as the level may affect what they get.
        Balance().Level = i % 40;
        const BotData bot = BotSettings::GetRandomBot();
        EXPECT_TRUE(Catalogue().GetSkin(bot.skinId).availableForPurchase);
        EXPECT_TRUE(Core::WeaponsData->GetWeapon(bot.weapon).availableInGame);
        EXPECT_NE(bot.weapon, Player().CurrentWeapon());
    }
}

TEST_F(CatalogueRules, AChestStepsDownToAQualityThatHasItems) {
    EXPECT_EQ(Settings().Chests.GetRandomQualityForCase(MoneyType::Key2), Quality::q3);
    for (WeaponData& weapon : Core::WeaponsData->Weapons) weapon.quality = Quality::q1;
    for (EquipItemData& item : Catalogue().Equip.items) item.quality = Quality::q2;
    // Init runs after the qualities were changed, so that the draw works on the altered catalogue.
    // Nothing is left at q4 or q3, and the search has to stop at q2, where there is equipment but
    // no weapon.
    Settings().Chests.Init();
    EXPECT_TRUE(Settings().Chests.GetRandomItemByQuality(Quality::q4).equipItem);
}

// What flickers past on a chest's strip comes as often as it comes out of that chest: for a player's first chests of
// the first kind, which always hold the same, for the first of the second kind, whose odds are their own, and for
// every later chest.
TEST_F(CatalogueRules, TheChestStripShowsEachQualityAsOftenAsTheChestGivesIt) {
    const ChestsData& chests = Settings().Chests;
    using Shares = std::map<Quality, double>;
    const auto sharesOf = [](const ChestData& chest) {
        Shares shares;
        double total = 0;
        for (const ChestDropTypeByQuality& drop : chest.chances) total += drop.chance;
        // Chances are relative weights, so they are divided by their total, and drops of the same
        // quality add up. Weights 1 and 3 would give shares of 0.25 and 0.75.
        for (const ChestDropTypeByQuality& drop : chest.chances) shares[drop.q] += drop.chance / total;
        return shares;
    };
    struct Case {
        MoneyType key;
        int64_t opened;  // of that kind
        Shares given;
    };
    const auto firstRewards = static_cast<int64_t>(chests.FirstRewardsForChest1.size());
    // With a single first reward, the first two cases below would be the same.
    ASSERT_GT(firstRewards, 1);
    const Case cases[] = {
        {MoneyType::Key1, 0, {{chests.FirstRewardsForChest1.front().GetQuality(), 1.0}}},
        {MoneyType::Key1, firstRewards - 1, {{chests.FirstRewardsForChest1.back().GetQuality(), 1.0}}},
        {MoneyType::Key1, firstRewards, sharesOf(*chests.GetChestData(MoneyType::Key1))},
        {MoneyType::Key2, 0, {{Quality::q3, 1.0}}},
        {MoneyType::Key2, 3, sharesOf(chests.chest2ForFirstGames)},
        {MoneyType::Key2, 5, sharesOf(*chests.GetChestData(MoneyType::Key2))},
    };
    constexpr int kDraws = 200'000;
    for (const auto& [key, opened, given] : cases) {
        (key == MoneyType::Key1 ? Player().Stats().Chest1Opened : Player().Stats().Chest2Opened) = opened;
        std::map<Quality, int> shown;
        for (int draw = 0; draw < kDraws; ++draw) ++shown[chests.GetRandomQualityForCasePreview(key)];
        for (const Quality quality : {Quality::q1, Quality::q2, Quality::q3, Quality::q4, Quality::q5}) {
            // Indexing shown gives 0 for a quality that was never drawn. For 200,000 draws the
            // standard deviation of a share is at most about 0.0011, so the tolerance is over four
            // of them.
            EXPECT_NEAR(static_cast<double>(shown[quality]) / kDraws, given.contains(quality) ? given.at(quality) : 0.0,
                        0.005)
                << EnumName(key) << " after " << opened << " of its kind, " << EnumName(quality);
        }
    }
}

TEST_F(CatalogueRules, AnOfferRunsFromItsFirstShowingUntilItExpiresOrIsPointless) {
    OfferData offer{.id = 5, .rewards = {{RewardType::SkinUnlock, 0, 6}}, .productId = "vip", .secondsTimer = 3600};
    // Asking with false must not start the timer: after the clock has moved by whatever this
    // returns, the call with true still finds the full 3600 seconds.
    MoveClock(offer.GetTimeLeft(false));
    EXPECT_EQ(offer.GetTimeLeft(true), kHour);
    EXPECT_TRUE(offer.CanBeShown());
    MoveClock(kHour);
    EXPECT_FALSE(offer.CanBeShown());

    // The start is kept as text under the offer's id, and text that is not wholly a number reads
    // as 0.
    DeviceSettings::SetString("offer_time_5", "12x");
    EXPECT_EQ(offer.GetOfferStartTime(true), 0);
    // Without a stored start the offer has not expired, so the checks below depend only on the
    // world lock and the reward.
    DeviceSettings::Remove("offer_time_5");
    offer.worldLock = 2;
    EXPECT_FALSE(offer.CanBeShown());
    // World 77 does not exist, and a lock on a missing world does not hold the offer back.
    offer.worldLock = 77;
    EXPECT_TRUE(offer.CanBeShown());
    Player().UnlockSkin(6, "test");
    EXPECT_FALSE(offer.CanBeShown());
}

TEST_F(CatalogueRules, HeroOffersBeginWithTheThirdGameAndAimAboveWhatIsOwned) {
    Player().Stats().GamesPlayed = 2;
    EXPECT_FALSE(AppStoreData::GetActiveHeroOffer());
    Player().Stats().GamesPlayed = 3;
    const HeroOffer offer = AppStoreData::GetActiveHeroOffer();
    EXPECT_EQ(Catalogue().GetSkin(offer.skinId).quality, Quality::q3);
    // The discount is part of the product id, so this offer needs a store product named
    // hero_offer_{skin}_2.
    EXPECT_EQ(offer.discountId, 2);
}

}  // namespace
}  // namespace Zorvane
