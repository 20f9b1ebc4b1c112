/*
 * Tests the record of levels, health and perks through its own methods. Fresh makes a record from
 * base values, and a test then sets fields, adds experience or upgrades perks and compares what
 * comes out. The game mode and the arena's world are shared through GameCore and decide how much
 * experience a level costs, so tests that depend on them set them first, and TearDown puts both
 * back for the next test.
 */
#include "data/game_data.h"
#include "fighter/combat_test.h"
#include "match/arena/arena_manager.h"

namespace Zorvane {
namespace {

using enum PerkType;

// A fighter's level, health and perks within a match, kept apart from any fighter.
class PerksProgressTest : public CombatTest {
protected:
    void TearDown() override {
        GameCore::TargetGameMode = GameMode::BossFight;
        GameCore::ArenaManager->worldData = nullptr;
        CombatTest::TearDown();
    }

    static PerksProgress Fresh() {
        CharConfig config;
        config.SetBaseValues();
        return PerksProgress(config);
    }
    static int Levels(const PerksProgress& progress) {
        int levels = 0;
        for (const PerkData& perk : Core::GameData->Perks.Perks) levels += progress.GetPerkLevel(perk.type);
        return levels;
    }
};

TEST_F(PerksProgressTest, LevelsGrowDearerByMode) {
    const WorldData& world = *Core::GameData->Worlds.GetWorld(1);
    struct Row {
        GameMode mode;
        const WorldData* world;
        int level;
        int target;
    };
    // The last target is worked out from the world's own data, so a change of expModificator there
    // does not break the row. Without a world, level 4 costs 200, which the same formula gives for
    // an exponent of 0.5: 100 + 50 * 2.
    const Row rows[] = {
        {GameMode::IO, nullptr, 0, 100},
        {GameMode::IO, nullptr, 1, 150},
        {GameMode::IO, nullptr, 2, 187},
        {GameMode::BossFight, nullptr, 2, 187},
        {GameMode::BattleRoyale, nullptr, 4, 200},
        {GameMode::Arena, nullptr, 4, 200},
        {GameMode::Arena, &world, 4, RoundToInt(100 + 50 * std::pow(4.0f, world.expModificator))},
    };
    for (const auto& [mode, worldData, level, target] : rows) {
        GameCore::TargetGameMode = mode;
        GameCore::ArenaManager->worldData = worldData;
        PerksProgress progress = Fresh();
        progress.gameLevel = level;
        EXPECT_EQ(progress.targetExp(), target) << EnumName(mode) << " at level " << level;
    }
}

TEST_F(PerksProgressTest, ExperienceBringsLevelsAndOnlyBotsGetPerksForThem) {
    GameCore::TargetGameMode = GameMode::IO;
    PerksProgress mine = Fresh();
    // Level 0 costs 100, which leaves 140, short of the 150 for level 1. The next 150 make 290,
    // and 290 - 150 = 140 is again short of 187. So each call brings one level.
    EXPECT_EQ(mine.AddExp(240, &Me(), false), 1);
    EXPECT_EQ(mine.gameLevel, 1);
    EXPECT_EQ(mine.gameExp, 140);
    EXPECT_EQ(Levels(mine), 0);
    EXPECT_EQ(mine.AddExp(150, &Me(), true), 1) << "a hidden level-up";
    EXPECT_EQ(Levels(mine), 1);

    PerksProgress bots = Fresh();
    // 250 is exactly 100 + 150, so reaching a target to the point is enough for the level.
    EXPECT_EQ(bots.AddExp(250, &Bot(), false), 2);
    EXPECT_EQ(Levels(bots), 2);
    ASSERT_EQ(bots.GetElements().size(), 1u) << "the first level is an element's";

    PerksProgress boosted = Fresh();
    boosted.Upgrade(BonusInGameExp, false);
    boosted.AddExp(45, &Me(), false);
    EXPECT_EQ(boosted.gameExp, 54);
}

TEST_F(PerksProgressTest, MoreThanThreeElementsMakeNoLongerSpell) {
    PerksProgress progress = Fresh();
    for (const PerkType element : {ElementEarth, ElementFire, ElementEarth, ElementWater, ElementFire})
        progress.Upgrade(element, false);
    // Earth was taken first, yet Fire leads, as the list is kept in order of id.
    const std::vector<const ElementData*>& elements = progress.GetElements();
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_TRUE(std::ranges::is_sorted(elements, {}, &ElementData::id));
    EXPECT_EQ(elements[0]->type, ElementFire);
    EXPECT_NE(progress.Spell(), nullptr);
}

TEST_F(PerksProgressTest, HealthKeepsItsShareOfANewMaximum) {
    PerksProgress progress = Fresh();
    progress.health = 50;
    progress.gameLevel = 3;
    progress.Upgrade(MaxHealth, false);
    progress.Upgrade(MaxHealth, false);
    // The level was written straight to the field, and this call brings the maximum in line with
    // it. Health comes out as half of 203, or 101.5, with the fraction dropped.
    progress.updateMaxHealth();
    EXPECT_EQ(progress.maxHealth, 203);
    EXPECT_EQ(progress.health, 101);

    progress.health = 0;
    progress.gameLevel = 4;
    progress.updateMaxHealth();
    EXPECT_EQ(progress.health, 0) << "the dead stay dead";
}

TEST_F(PerksProgressTest, ACarriedRecordGoesOnFromWhereItWas) {
    PerksProgress before = Fresh();
    before.gameLevel = 3;
    before.gameExp = 42;
    before.health = 77;
    before.adsRespawnTaken = true;
    before.Upgrade(ReloadSpeed, false);
    before.Upgrade(ElementWater, false);

    PerksProgress after = Fresh();
    std::vector<std::pair<PerkType, int>> heard;
    // Copying announces the perks too, so listeners can follow it. Calls with level 0 are passed
    // over here, and none may claim to come from a level-up.
    after.onUpgraded.Subscribe(&Me(), [&](PerkType type, int level, bool fromLevelUp) {
        if (level > 0) heard.emplace_back(type, level);
        EXPECT_FALSE(fromLevelUp);
    });
    after.CopyFrom(before);
    after.onUpgraded.Unsubscribe(&Me());

    EXPECT_EQ(after.id, before.id);
    EXPECT_EQ(std::tuple(after.gameLevel, after.gameExp, after.health, after.adsRespawnTaken),
              std::tuple(3, 42, int64_t{77}, true));
    EXPECT_THAT(heard, testing::UnorderedElementsAre(std::pair(ReloadSpeed, 1), std::pair(ElementWater, 1)));
    // Values worked out from perks must be carried over as well as the levels.
    EXPECT_FLOAT_EQ(after.shotDelayWithPerk, before.GetPerkValue(ReloadSpeed));
    EXPECT_EQ(after.GetElements().size(), 1u);
}

TEST_F(PerksProgressTest, TextsOfTheCurrentEffect) {
    struct Row {
        PerkType perk;
        int levels;
        const char* text;
    };
    const Row rows[] = {
        {ExtraBullet, 0, "1"},  {ExtraBullet, 1, "2"},     {Damage, 1, "120%"},
        {Damage, 2, "144%"},    {MaxHealth, 1, "125%"},    {ReloadSpeed, 1, "115%"},
        {MoveSpeed, 1, "450"},  {BulletPoison, 1, "20"},   {HealOverTime, 1, "3"},
        {CritChance, 0, "10%"}, {RotatingWeapon1, 2, "2"}, {BulletObstaclesRebound, 1, ""},
        {ElementFire, 1, ""},   {pVampiric, 0, ""},        {None, 0, ""},
    };
    for (const auto& [perk, levels, text] : rows) {
        // A new record for every row keeps levels from adding up across rows. Damage shows how
        // levels of one perk multiply: 1.2 * 1.2 = 1.44, shown as 144%. With 0 levels the loop
        // does nothing, so None is never upgraded.
        PerksProgress progress = Fresh();
        for (int i = 0; i < levels; ++i) progress.Upgrade(perk, false);
        EXPECT_EQ(progress.GetValueForUI(perk, &Me()), text) << EnumName(perk) << " at level " << levels;
    }
}

}  // namespace
}  // namespace Zorvane
