/*
 * Tests what can be picked up or stepped on in a match: pellets, power-up stands, traps, health
 * items and crystals. The constructor draws one small map and starts a boss fight on it; each test
 * then puts characters on exact spots and lets time pass in short steps. Most waits lie just
 * before or just after the moment at which something is due, so their lengths belong to the
 * checks.
 */
#include "core/utils.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scene.h"
#include "match/hazards/trap.h"
#include "match/pickups/bonuses_spawner.h"
#include "match/pickups/flung_item.h"
#include "match/pickups/healths_items_manager.h"
#include "match/pickups/power_up.h"
#include "support/match_test.h"

namespace Zorvane {
namespace {

// In an arena that the player has to itself, and that does not end for it.
class PickupsTest : public MatchTest {
protected:
    PickupsTest() {
        UseMap(R"(pellets="12")", R"(
            S . . . # # ~ ~ . . . . S
            S . P . . . C . . ^ . . S
            S . . . # # ~ ~ . . . . S)");
        StartMode(GameMode::BossFight);
        // The bots go to one end and the player to the other, 24 units apart, so that they do not
        // disturb each other.
        for (Character* bot : LivingBots()) bot->PlaceAt({12, 0, 2});
        Me().PlaceAt({-12, 0, 0});
    }

    static std::vector<Vec3> Pellets() {
        std::vector<Vec3> places;
        for (const auto& [cell, pellet] : GameCore::Bonuses->Pellets()) {
            // A cell can be listed without a pellet in it, so the null ones are left out.
            if (pellet) places.push_back(pellet->Position());
        }
        return places;
    }
};

TEST_F(PickupsTest, PelletsLieOnOpenGroundCanAllBeTakenAndGrowBack) {
    driver->Run(1);
    ASSERT_EQ(Pellets().size(), 12u);
    Me().undead = true;
    // The loop runs over a copy of the places, so taking a pellet does not upset it.
    for (const Vec3& pellet : Pellets()) {
        EXPECT_TRUE(Navigation::SamplePosition(pellet, 0.1f));
        const int taken = GameCore::MinePlayerStats->TakenBottles;
        Me().PlaceAt({pellet.x, 0, pellet.z});
        driver->Run(0.12f);
        // The bots stand at x = 12 and may get to the pellets near them first.
        if (pellet.x < 10) {
            EXPECT_GT(GameCore::MinePlayerStats->TakenBottles, taken) << pellet.x << ", " << pellet.z;
        }
    }
    EXPECT_TRUE(RunUntil([] { return Pellets().size() == 12; }, 1));
}

TEST_F(PickupsTest, AStandGivesItsPowerUpAndCountsDownToTheNext) {
    const PowerUp& stand = *Scene::Find<PowerUp>();
    const PowerUpType type = stand.PowerUpType();
    Me().PlaceAt(stand.node->Position());
    driver->Run(0.1f);
    EXPECT_TRUE(Me().IsPowerUpActive(type));
    EXPECT_EQ(GameCore::Bonuses->GetBonusInRaius(Me().Position(), 5), nullptr);

    Me().PlaceAt({-12, 0, 0});
    // With the 0.1 s before it this makes 19.6 s, still too early; the next 0.6 s bring it to 20.2
    // s.
    driver->Run(19.5f);
    EXPECT_FALSE(stand.isReady || Me().IsPowerUpActive(type));
    driver->Run(0.6f);
    EXPECT_TRUE(stand.isReady);
}

TEST_F(PickupsTest, ATrapBitesOnceASecond) {
    const Trap& trap = *Scene::Find<Trap>();
    Me().PlaceAt(trap.node->Position());
    // A second and a half covers two bites, one on arrival and one a second later. A damage of 10
    // would leave 0.8 of the health.
    driver->Run(1.5f);
    Me().PlaceAt({-12, 0, 0});
    driver->Run(1.5f);
    EXPECT_NEAR(Me().perksProgress->HealthShare(), 1 - 2 * static_cast<float>(trap.damage) / 100, 0.02f);
}

TEST_F(PickupsTest, HealthIsForItsOwnerOrAnybodyAndOnlyFarItemsExpire) {
    const auto& items = GameCore::Healths->OnBoard();
    Character* bot = LivingBots().front();
    Me().SetHealthPercent(0.5f);
    // The item drops on the player but belongs to the bot, so the health stays at a half.
    GameCore::Healths->SpawnHealthItem(Me().Position() + kUp, 1, bot, &Me());
    driver->Run(1);
    EXPECT_NEAR(Me().perksProgress->HealthShare(), 0.5f, 0.02f);
    GameCore::Healths->SpawnHealthItem(Me().Position() + kUp, 1, nullptr, &Me());
    driver->Run(2);
    EXPECT_GT(Me().perksProgress->HealthShare(), 0.7f);

    GameCore::Healths->SpawnHealthItem({8, 1, -2}, 1, &Me(), bot);
    driver->Run(14);
    EXPECT_EQ(items.size(), 2u);
    // The far item is gone between 14 s and 17.5 s after its spawn, while the bot's older one
    // beside the player is still there.
    driver->Run(3.5f);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items.front()->owner, bot);
}

TEST_F(PickupsTest, ACrystalCanBeTakenOnceItHasBeenSeenToFly) {
    GameCore::SpawnPortalCrystal(&Me(), nullptr);
    driver->Run(0.4f);
    EXPECT_EQ(Me().CollectedPortalCrystals, 0);
    // Steps aside so that the crystal can land without being taken.
    Me().PlaceAt({-2, 0, 0});
    driver->Run(2);
    const Vec3 crystal = Scene::Find<PortalCrystal>()->node->Position();
    Me().PlaceAt({crystal.x, 0, crystal.z});
    driver->Run(0.1f);
    EXPECT_EQ(Me().CollectedPortalCrystals, 1);
}

}  // namespace
}  // namespace Zorvane
