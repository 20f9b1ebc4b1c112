/*
 * Lets the autoplayer play whole matches and checks that they come to an end, that fighters stay
 * on the floor and that a seed settles the outcome. Relaunch gives a match a fresh profile and
 * seed, PlayArena plays one arena to its end, and PlayFirstWorld chains arenas until the world is
 * won or the player falls. Progress is read from shared match state such as
 * PUNConnection::GameEnded, which is why the code waits for the next arena to be running before it
 * plays on.
 */
#include "drive/autoplay.h"

#include "data/game_settings.h"
#include "drive/observer.h"
#include "engine/scene/scene.h"
#include "engine/system/clock.h"
#include "match/arena/floating_island.h"
#include "match/game_states.h"
#include "match/modes/game_mode_arena.h"
#include "match/pun_connection.h"
#include "profile/player_data.h"
#include "support/match_test.h"

namespace Zorvane {
namespace {

constexpr float kLongestMatch = 180;

class AutoplayTest : public MatchTest {
protected:
    // The game is closed before its data is deleted, and the seed is set before the launch that
    // uses it. With the old profile left in place, two runs of one seed would not start alike.
    void Relaunch(uint64_t seed) {
        Quit();
        std::filesystem::remove_all(data.path);
        std::filesystem::create_directories(data.path);
        config.seed = seed;
        LaunchToLobby();
    }

    // Until the arena is won or lost, with an eye on everyone's feet. True when it is won.
    bool PlayArena() {
        const ArenaMap& map = Scene::Find<FloatingIsland>()->Map();
        // Dead fighters and those not yet spawned are passed over. The others must stand at a
        // height of exactly 0 on a walkable cell.
        const auto isAstray = [&](const Character* fighter) {
            return fighter->Spawned && !fighter->isDead() &&
                   (fighter->Position().y != 0 || !map.IsWalkable(map.CellAt(fighter->Position())));
        };
        const float start = Clock::Time();
        // Play also stops as soon as someone is astray. GameEnded is then still false with the
        // player alive, so the check below fails and prints the match as it stood at that moment.
        Autoplay(*driver, kLongestMatch,
                 [&] { return PUNConnection::GameEnded || std::ranges::any_of(GameCore::PlayersInRoom, isAstray); });

        EXPECT_TRUE(PUNConnection::GameEnded || Me().isDead()) << Observer::Read("match");
        fmt::print("seed {} {}: {} after {:.0f} s, {} kills, level {}\n", config.seed, Scene::Name(),
                   Me().isDead() ? "lost" : "won", Clock::Time() - start, Me().Kills, Me().perksProgress->gameLevel);
        return PUNConnection::GameEnded && !Me().isDead();
    }

    void PlayFirstWorld(uint64_t seed) {
        Relaunch(seed);
        // From that level on, the developer visits the island and an interstitial follows it.
        if (seed % 2 == 0) Core::Player->Balance().Level = Core::GameSettings->Ads.ShowInstertialOnIslandFromLevel;
        StartArena(1, 0);
        // A win leaves the player on the way to the next arena, which the autoplayer has 15
        // seconds to reach. A defeat or a won world ends the loop.
        while (PlayArena() && !GameModeArena::WorldWin) {
            const auto isNextOn = [] { return !PUNConnection::GameEnded && GameStates::IsPlaying(); };
            Autoplay(*driver, 15, isNextOn);
            ASSERT_TRUE(isNextOn()) << "the teleport was not reached";
        }
    }
};

TEST_F(AutoplayTest, MatchesOfTheFirstWorldEndWithEveryoneOnTheFloor) {
    for (const uint64_t seed : {1, 2}) PlayFirstWorld(seed);
}

TEST_F(AutoplayTest, TheSameSeedGivesTheSameMatchDrawnOrNot) {
    const auto play = [&](uint64_t seed, bool drawn) {
        Relaunch(seed);
        StartArena(1, 1);
        Do("autoplay 4");
        // Taking a picture between the two stretches of play must not change the match, for
        // instance by using up random numbers.
        if (drawn) driver->application.GetEngine().TakeScreenshot();
        Do("autoplay 8");
        return Observer::Read("match");
    };
    config.device.screenSize = {320, 180};
    const nlohmann::json first = play(7, false);
    EXPECT_EQ(play(7, true), first);
    // Without a seed that gives a different match, the equality above could come from a state that
    // never changes.
    EXPECT_NE(play(8, false), first);
}

// Its bots stand where they came on, so the ring and the player decide it.
TEST_F(AutoplayTest, PlaysABattleRoyaleToItsEnd) {
    StartMode(GameMode::BattleRoyale);
    Autoplay(*driver, kLongestMatch, [] { return PUNConnection::GameEnded; });
    ASSERT_TRUE(PUNConnection::GameEnded);
    EXPECT_FALSE(Me().isDead());
    EXPECT_EQ(GameCore::MinePlayerStats->BattleRoyalePlace, 1);
    // Everyone but one must be dead, and the check above has shown that the player is the one
    // left.
    EXPECT_EQ(std::ranges::count_if(GameCore::PlayersInRoom, [](const Character* f) { return f->isDead(); }),
              std::ssize(GameCore::PlayersInRoom) - 1);
    Do("until scene Lobby 4");
}

TEST_F(AutoplayTest, PlaysTheTutorialThroughToTheFirstArena) {
    Launch();
    Tap("Consent/accept");
    Autoplay(*driver, 60, [] { return Scene::Name() == "World1_Arena0"; });
    Do("until match.state Game 2");
    EXPECT_EQ(Observer::Read("match.arenaId"), 1);
    EXPECT_EQ(Me().perksProgress->GetElements().size(), 2u);
}

// The two sweeps take too long for every build; --gtest_also_run_disabled_tests runs them.
TEST_F(AutoplayTest, DISABLED_SweepOfTheFirstWorld) {
    for (uint64_t seed = 1; seed <= 20; ++seed) PlayFirstWorld(seed);
}

TEST_F(AutoplayTest, DISABLED_SweepOfAllArenasWithAHeroWhoCannotDie) {
    for (int arena = 0; arena < 24; ++arena) {
        // Counts through six worlds of four arenas: 0 is world 1, arena 0, and 23 is world 6,
        // arena 3.
        StartArena(arena / 4 + 1, arena % 4);
        // A hero who cannot die leaves running out of time or someone going astray as the ways to
        // fail.
        Me().undead = true;
        Do("autoplay 7");
        Shot(Scene::Name());
        EXPECT_TRUE(PlayArena());
    }
}

}  // namespace
}  // namespace Zorvane
