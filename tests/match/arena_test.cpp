/*
 * Checks the arenas as places: that the text maps are read correctly, that fighters can walk to
 * everything they need, that spawning respects the ring and the player, and that the colliders
 * agree with the map. The connection helpers are run on whichever scene is loaded, so a test must
 * have finished loading one before it calls them. Further tests replace the map with a small one
 * to make spawning predictable, and follow the developer's visit to the island between arenas.
 */
#include <set>

#include "data/app_store_data.h"
#include "data/game_data.h"
#include "data/game_settings.h"
#include "engine/base/parse.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "match/arena/battle_royale_ring.h"
#include "match/arena/floating_island.h"
#include "match/arena/island_points.h"
#include "match/arena/player_teleport_point.h"
#include "match/arena/spawn_points.h"
#include "match/arena/way_points.h"
#include "match/modes/game_mode_base.h"
#include "match/pickups/power_up.h"
#include "profile/player_data.h"
#include "services/in_app_store.h"
#include "support/match_test.h"

namespace Zorvane {
namespace {

bool AreConnected(Vec3 from, Vec3 to) {
    std::vector<Vec3> corners;
    // The target must itself lie within 0.05 of the walkable surface. Asking for the path alone
    // could hide a point that is slightly off it, and a partial path does not count.
    return Navigation::SamplePosition(to, 0.05f) &&
           Navigation::FindPath(from, to, corners) == Navigation::PathResult::Complete;
}

void ExpectEverythingConnected() {
    const std::vector<Node*>& spawns = GameCore::Spawns->Points();
    const std::vector<Node*>& centers = GameCore::GameMode->Ring()->GetSpawnPoints();
    ASSERT_FALSE(spawns.empty() || centers.empty());

    // Each place is tried from the first spawn point alone. That is enough to tie them together
    // through that point, without trying each pair.
    std::vector<Node*> places = GameCore::Waypoints->Points();
    places.insert(places.end(), spawns.begin(), spawns.end());
    places.insert(places.end(), centers.begin(), centers.end());
    for (const PowerUp* stand : Scene::FindAll<PowerUp>()) places.push_back(stand->node);
    for (const Node* place : places) {
        EXPECT_TRUE(AreConnected(spawns.front()->Position(), place->Position()))
            << place->Position().x << ", " << place->Position().z;
    }
    // The island's two teleports are checked against each other and not against the spawn points,
    // so they may lie on ground of their own.
    EXPECT_TRUE(AreConnected(Scene::Find<PlayerTeleportPoint>()->node->Position(),
                             Scene::Find<NextArenaTeleport>()->node->Position()));
}

TEST(ArenaMapTest, ReadsNorthAtTheTopAndRejectsStraySigns) {
    // After the shared indent is dropped this is a grid of three by three, with cells 2 wide and
    // centred on the origin. S is in the middle of the top row, so its centre is (0, 0, 2), and T
    // in the bottom left covers x and z from -3 to -1. The corners left blank are void, as is a
    // cell far outside the map.
    const auto map = Parsed<ArenaMap>("\n      S #\n    . ~ .\n    T\n  ");
    EXPECT_EQ(map.CenterOf(map.CellsOf(ArenaMap::kSpawn).at(0)), Vec3(0, 0, 2));
    EXPECT_EQ(map.At(map.CellAt({-2.9f, 0, -1.1f})), ArenaMap::kTree);
    EXPECT_TRUE(map.IsVoid(map.CellAt({-2, 0, 2})) && map.IsVoid(map.CellAt({2, 0, -2})) && map.IsVoid({-5, 40}));
    // An empty map, an unknown sign, a sign out of step within its row and a row out of step with
    // the next must each be refused.
    for (const char* text : {"", ". x .", ". ..", " . .\n. ."})
        EXPECT_THROW(Parsed<ArenaMap>(text), ContentError) << text;
}

using ArenaTest = MatchTest;

TEST_F(ArenaTest, EveryArenaLoadsConnectedAndWithinItsRing) {
    LaunchToLobby();
    for (int world = 1; world <= 6; ++world) {
        for (int index = 0; index < 4; ++index) {
            StartArena(world, index);
            SCOPED_TRACE(Scene::Name());
            ExpectEverythingConnected();
            const auto inside = [](const Node* point) {
                return !GameCore::GameMode->Ring()->IsOutside(point->Position());
            };
            // Spawn points may lie outside the ring, but at least eight have to be inside it when
            // the arena starts.
            EXPECT_GE(std::ranges::count_if(GameCore::Spawns->Points(), inside), 8);
        }
    }
}

TEST_F(ArenaTest, TheOtherLevelsAreConnectedToo) {
    LaunchToLobby();
    GameCore::TargetGameMode = GameMode::BattleRoyale;
    for (const char* name : {"Level1", "Level2", "TutorialScene"}) {
        SCOPED_TRACE(name);
        Core::LoadGameScene(name, nullptr);
        Do(fmt::format("until scene {} 1", name));
        ExpectEverythingConnected();
    }
}

TEST_F(ArenaTest, FightersComeOnInsideTheRingAndWellAwayFromThePlayer) {
    // The row of z 0 has spawn points at x -6 and 6, inside the ring of 7, while the four in the
    // corners at x -12 and 12 are outside. The ring does not move, so this holds for the whole
    // test.
    UseMap(R"(pellets="0" ringStart="7" ringSpeed="0")", R"(
        S . . . . . . . . . . . S
        . . . S . . C . . S . . .
        S . . . . . . . . . . . S)");
    LaunchToLobby();
    Core::GameSettings->Bots.BotsNumber = 0;
    StartArena(1, 0);
    const auto drawn = [](Vec3 playerAt) {
        Me().PlaceAt(playerAt);
        std::set<float> xs;
        // Thirty draws make it very unlikely that one of two possible points never comes up.
        for (int i = 0; i < 30; ++i) {
            const Vec3 point = GameCore::Spawns->GetRandomPoint()->Position();
            EXPECT_EQ(point.z, 0) << "outside the ring";
            xs.insert(point.x);
        }
        return xs;
    };
    // Standing on one inner point rules it out and leaves the other, 12 away. From the middle both
    // are 6 away, which is too near, so the choice falls back to either of them.
    EXPECT_EQ(drawn({-6, 0, 0}), std::set<float>{6});
    EXPECT_EQ(drawn({6, 0, 0}), std::set<float>{-6});
    EXPECT_EQ(drawn({0, 0, 0}), (std::set<float>{-6, 6})) << "where none is far enough, any inside";
}

// He asks once to remove the ads, of a player who has reached the level at which interstitials begin.
TEST_F(ArenaTest, TheDeveloperVisitsOneIslandAndLeavesOnceTheAdsAreBought) {
    StartArena(1, 0);
    PlayerTeleportPoint& island = *Scene::Find<PlayerTeleportPoint>();
    PlayerBalance& balance = Core::Player->Balance();
    const auto visits = [] {
        return Scene::Find<PlayerTeleportPoint>()->node->Find("developerAgressiveChar")->IsActive();
    };
    balance.Level = Core::GameSettings->Ads.ShowInstertialOnIslandFromLevel - 1;
    island.SetType(PlayerTeleportPoint::IslandType::End);
    EXPECT_FALSE(visits());

    balance.Level += 1;
    island.SetType(PlayerTeleportPoint::IslandType::End);
    EXPECT_TRUE(visits());
    EXPECT_TRUE(balance.DeveloperMessageRecieved);
    island.SetType(PlayerTeleportPoint::IslandType::End);
    EXPECT_FALSE(visits()) << "one island only";

    // The flag set by the first visit would keep him away, so it is cleared to bring him back for
    // the purchase.
    balance.DeveloperMessageRecieved = false;
    island.SetType(PlayerTeleportPoint::IslandType::End);
    ASSERT_TRUE(visits());
    Core::Store->Buy(Core::GameData->GetAppStoreProductById("noads")->PlatformStoreId());
    Do("until buttons Store/buy 2");
    Tap("Store/buy");
    Do("run 0.5");
    EXPECT_TRUE(balance.NoAds);
    // SetType is not called again after buying, so the purchase itself must make him leave the
    // island that is already on show.
    EXPECT_FALSE(visits());
}

TEST_F(ArenaTest, MergedCollidersCoverExactlyWhatTheMapShows) {
    StartArena(3, 3);
    const ArenaMap& map = Scene::Find<FloatingIsland>()->Map();
    for (const Cell& cell : map.Cells()) {
        const auto blocks = [&](const char* layer) {
            // Cells reach 1 from their centre, so a sphere of 0.9 stays within its own cell, and a
            // collider that spills over from a neighbour by more than a tenth is caught.
            return Physics::CheckSphere(map.CenterOf(cell) + kUp, 0.9f, LayerMask::Named(layer));
        };
        EXPECT_EQ(blocks("Obstacles"), map.IsCover(cell));
        EXPECT_EQ(blocks("River"), map.At(cell) == ArenaMap::kWater);
        EXPECT_EQ(blocks("PlayerObstacles"), map.IsVoid(cell));
    }
}

}  // namespace
}  // namespace Zorvane
