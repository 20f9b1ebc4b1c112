/*
 * Runs the player's economy through the profile objects: money, experience, hero upgrades, arenas,
 * spells, store discounts, the crystal miner and energy. Tests act through Player() and the
 * managers, then read the outcome from return values and from Balance(), the state they share.
 * Catalogue() and Settings() supply the rules, and some tests overwrite them first. Steps inside a
 * test build on one another, so reordering them changes the expected numbers. Time passes by
 * MoveClock, which also accepts negative amounts.
 */
#include "engine/system/device_settings.h"
#include "profile/energy_manager.h"
#include "profile/miner_manager.h"
#include "services/time_manager.h"
#include "support/lobby_test.h"

namespace Zorvane {
namespace {

using testing::ElementsAre;
using Economy = LobbyTest;

TEST_F(Economy, EveryChangeRaisesTheVersionAndIsNotedOnceForTheBackend) {
    Player().ResetChangedFields();
    EXPECT_FALSE(Player().GetDict());
    const int64_t version = Player().Version();
    // Only this gain and the later spend of 10 count towards the two versions: both refused spends
    // and ChooseSkin(4) leave the version alone.
    Player().AddMoney(MoneyType::Soft, 10, "test", "test");
    EXPECT_FALSE(Player().SpendMoney(MoneyType::Soft, 11, "test", "test"));
    EXPECT_FALSE(Player().SpendMoney(MoneyType::Offer, 0, "test", "test"));
    Player().ChooseSkin(4);
    EXPECT_TRUE(Player().SpendMoney(MoneyType::Soft, 10, "test", "test"));
    EXPECT_EQ(Player().Version(), version + 2);
    EXPECT_EQ(Balance().SoftMoney, 0);
    EXPECT_THAT(*Player().GetDict(), ElementsAre(testing::Key("Balance")));

    Player().Equipment().AddWeapon(2);
    // Balance changed twice but is listed once, and reading GetDict did not clear it.
    EXPECT_EQ(DeviceSettings::GetString("changedFields"), "Balance,Equip");
}

TEST_F(Economy, ExperienceCarriesOverLevels) {
    Catalogue().Levels.expForLevel = {100, 200, 300};
    // Each row is a gain, then the level and remainder expected. 50 + 250 = 300 meets the second
    // threshold exactly, so the level rises with 0 left. 799 buys nothing, and 799 + 1302 = 2101
    // pays for two levels in one call, leaving 1.
    const std::array<int, 3> steps[] = {{250, 1, 50}, {250, 2, 0}, {799, 2, 799}, {1302, 4, 1}};
    for (const auto& [gain, level, left] : steps) {
        // Must be worked out before AddExp, which changes the level it is compared with.
        const bool rises = level > Balance().Level;
        EXPECT_EQ(Player().AddExp(gain), rises);
        EXPECT_THAT((std::array{Balance().Level, Balance().Exp}), ElementsAre(level, left));
    }
}

TEST_F(Economy, HeroUpgradesCostCoinsAndAtEveryTenthLevelCards) {
    SkinsUpgrades& heroes = Player().Skins();
    EXPECT_FALSE(heroes.GetUpgradePrice(999));
    // Without a record a hero is priced and upgraded from the first level of its quality.
    EXPECT_EQ(heroes.GetUpgradePrice(3)->priceValue, 519);
    heroes.UpgradeSkin(3);
    // The first upgrade of a hero without a record leads to 12, so the 519 above was the price at
    // level 11.
    EXPECT_EQ(heroes.GetSkinLevel(3), 12);
    heroes.Update();
    struct Case {
        int hero, level, price, cards, nextRank;
    };
    // Prices fit 100 * 1.1^(level - 1), rounded, times 1 up to level 10, 2 at levels 11 and 12, 3
    // at 30 and 4 at 40: level 12 gives 285.3 * 2 = 571. Levels only climb, so rows for the same
    // hero must ascend.
    const Case cases[] = {{1, 1, 100, 0, 10},  {1, 2, 110, 0, 10},  {1, 10, 236, 5, 0},
                          {3, 12, 571, 0, 20}, {6, 30, 4759, 5, 0}, {6, 40, 16458, 10, 0}};
    for (const auto& [hero, level, price, cards, nextRank] : cases) {
        while (heroes.GetSkinLevel(hero) < level) heroes.UpgradeSkin(hero);
        EXPECT_EQ(heroes.GetUpgradePrice(hero)->priceValue, price);
        EXPECT_EQ(heroes.IsUpgradeCardsRequired(hero) ? heroes.GetCardsNumberForUpgrade(hero) : 0, cards);
        // At a tenth level itself the answer is 0, not the next ten.
        EXPECT_EQ(heroes.GetLevelForQualityUpgrade(hero), nextRank);
    }
    while (heroes.IsUpgradable(6)) heroes.UpgradeSkin(6);
    EXPECT_EQ(heroes.GetSkinLevel(6), 50);

    heroes.AddCards(1, 4);
    // Spending more cards than are held takes none, rather than emptying the stock.
    heroes.SpendCards(1, 5);
    EXPECT_EQ(heroes.GetCardsNumber(1), 4);
}

TEST_F(Economy, ArenasOpenOneByOneAndLeadThroughTheLeagues) {
    for (const int leagueAfter : {1, 2, 2}) {
        // The range is bound once per pass, so a league change on the last arena shows only in the
        // next pass. The third pass stays in league 2, as there is none after it.
        for (const WorldData& world : Catalogue().Worlds.CurrentLeague().worlds) {
            for (const ArenaData& arena : world.arenas) {
                EXPECT_TRUE(Player().IsArenaUnlocked(arena.id));
                EXPECT_FALSE(Player().IsArenaUnlocked(arena.id + 1));
                EXPECT_TRUE(Player().CompleteArana(arena.id));
            }
        }
        EXPECT_EQ(Balance().currentLeague, leagueAfter);
        EXPECT_TRUE(Player().IsArenaComplete(5, 0));
    }
    EXPECT_TRUE(IsShown("UIRewardPopup"));
    EXPECT_FALSE(Player().CompleteArana(1));
    EXPECT_EQ(Balance().completeAranas.size(), 24u);
}

TEST_F(Economy, SpellsLevelUpByKills) {
    SpellBook& book = Balance().SpellBook;
    // A kill before the unlock is not counted: the first row still expects all 10 to be missing.
    book.AddKill("fireball");
    book.UnlockSpell("fireball");
    // Levels come at 10, 100 and 1000 kills. At 10 the next is 90 away, and at the top level 0 are
    // missing.
    const std::array<int, 3> cases[] = {{0, 0, 10}, {9, 0, 1}, {10, 1, 90}, {999, 2, 1}, {1000, 3, 0}};
    for (const auto& [kills, level, missing] : cases) {
        while (book.GetKills("fireball") < kills) book.AddKill("fireball");
        EXPECT_EQ(book.GetCurrentLevel("fireball"), level);
        EXPECT_EQ(book.GetKillsBeforeLevelUp("fireball"), missing);
    }
    book.TakeReward("fireball", 3);
    book.TakeReward("meteor", 1);
    EXPECT_EQ(Balance().HardMoney, 9);
    // One reward was taken, so this is 1 although that reward was for level 3.
    EXPECT_EQ(book.GetTakenRewards("fireball"), 1);
}

TEST_F(Economy, DiscountsAreShallowForThreeDaysAfterAPurchase) {
    PlayerStats& stats = Player().Stats();
    EXPECT_EQ(stats.GetStoreLevel(), 2);
    // The purchase is recorded under the platform's store id but looked up by the catalogue id.
    stats.AddPurchasedProduct(Catalogue().GetAppStoreProductById("vip")->PlatformStoreId());
    EXPECT_TRUE(stats.IsProductPurchased("vip"));
    EXPECT_FALSE(stats.IsProductPurchased("noads"));
    MoveClock(71 * kHour);
    EXPECT_EQ(stats.GetStoreLevel(), 1);
    MoveClock(2 * kHour);
    EXPECT_EQ(stats.GetStoreLevel(), 2);
}

TEST_F(Economy, TheMinerFillsItsChestUpToItsTotal) {
    Settings().Miner = {
        .totalMinerCrystals = 19, .minerDurationSec = 86400 * 9, .maxMinerChest = 10, .restorePeriodSec = 3600};
    MinerManager& miner = *Core::MinerManager;
    EXPECT_FALSE(miner.IsActive());
    Reward{RewardType::Miner}.Take(false);
    // The chest starts full at 10. After 3.5 hours it holds 3, and the half hour left over
    // survives Collect, so another half hour yields 1. Turning the clock back yields nothing. By
    // then 14 are paid out, so 50 hours give 19 - 14 = 5, not a full chest.
    const std::pair<int64_t, int> waits[] = {{0, 10}, {kHour * 7 / 2, 3}, {kHour / 2, 1}, {-kHour, 0}, {50 * kHour, 5}};
    for (const auto& [ticks, inside] : waits) {
        EXPECT_TRUE(miner.IsActive());
        MoveClock(ticks);
        EXPECT_EQ(miner.CrystalsInside(), inside);
        miner.Collect();
    }
    EXPECT_FALSE(miner.IsActive());
    EXPECT_EQ(Balance().HardMoney, 19);
}

TEST_F(Economy, AMinerStampedYearsAheadRunsFromNowWithAnEmptyChest) {
    Reward{RewardType::Miner}.Take(false);
    Balance().MinerStart = Balance().MinerLastClaim = Clock::UtcTicks() + 5 * 365 * 24 * kHour;
    Core::MinerManager->UpdateRestoreByType();
    EXPECT_TRUE(Core::MinerManager->IsActive());
    EXPECT_EQ(Core::MinerManager->CrystalsInside(), 0);
    // Three whole periods from the corrected start dig exactly three crystals.
    MoveClock(Settings().Miner.restorePeriodSec * 3 * Clock::kTicksPerSecond);
    EXPECT_EQ(Core::MinerManager->CrystalsInside(), 3);
}

// A claim stamped by a clock that has since gone back follows it, keeping what was dug before, and never to before the
// run's purchase, however far the time kept beside the stamps says the clock went. Reading the miner changes nothing;
// only moving its stamps does, and once.
TEST_F(Economy, AClaimStampedAheadOfTheClockFollowsItBackAndKeepsWhatWasDug) {
    const int64_t period = Settings().Miner.restorePeriodSec * Clock::kTicksPerSecond;
    const int64_t day = 24 * kHour, years = 2 * 365 * day;
    const struct {
        const char* name;
        int64_t start, lastClaim, clockSeen;  // from now, or past any clock
        int64_t inside, aPeriodOn;
    } runs[] = {
        {"claimed a day ahead, with part of a period carried over", -day, day - 3 * period, day, 3, 4},
        {"claimed two years ahead", -day, years - 3 * period, years, 3, 4},
        {"the clock kept as the last date", -2 * period, day, TimeManager::kLastTime, 2, 3},
    };
    MinerManager& miner = *Core::MinerManager;
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        Reward{RewardType::Miner}.Take(false);
        const int64_t now = Clock::UtcTicks();
        Balance().MinerStart = now + run.start;
        Balance().MinerLastClaim = now + run.lastClaim;
        // kLastTime is already an absolute time, so now is not added to it.
        Balance().MinerClockSeen = run.clockSeen == TimeManager::kLastTime ? run.clockSeen : now + run.clockSeen;
        // Read after Take, so that only what the miner calls do below is measured.
        const int64_t version = Player().Version();
        EXPECT_TRUE(miner.IsActive());
        EXPECT_EQ(miner.CrystalsInside(), run.inside);
        // A claim still ahead of the clock would make this wait longer than one period.
        EXPECT_LE(miner.UntilNextCrystal(), period);
        EXPECT_EQ(Player().Version(), version);
        miner.UpdateRestoreByType();
        miner.UpdateRestoreByType();
        // The second update finds the stamps already moved and adds no version.
        EXPECT_EQ(Player().Version(), version + 1);
        EXPECT_EQ(Balance().MinerStart, now + run.start);
        MoveClock(period);
        EXPECT_EQ(miner.CrystalsInside(), run.aPeriodOn);
        miner.Collect();
    }
}

TEST_F(Economy, EnergyThatIsNeverStoredNeitherHangsNorPays) {
    Core::EnergyManager->UpdateRestoreByType();
    EXPECT_FALSE(Core::EnergyManager->SpendEnergy());
    // With a game costing nothing, the spend succeeds on the same empty store that refused it
    // above.
    Settings().Energy.energyPerGame = 0;
    EXPECT_TRUE(Core::EnergyManager->SpendEnergy());
}

}  // namespace
}  // namespace Zorvane
