/*
 * Plays whole matches on the game's own clock to check how each mode counts the living, when it
 * ends, what it pays and where it leads. The fixture clears an arena of bots, wins it or answers
 * the revive offer, and the tests then advance time in measured steps, because the moment of the
 * end or of the ring's start is often the very thing under test. Much of the state read back is
 * static, in GameCore, GameModeArena and PUNConnection, so it describes whichever match was
 * started last.
 */
#include "data/game_data.h"
#include "data/game_settings.h"
#include "data/worlds_data.h"
#include "engine/scene/scene.h"
#include "match/arena/battle_royale_ring.h"
#include "match/arena/player_teleport_point.h"
#include "match/modes/game_mode_arena.h"
#include "match/pun_connection.h"
#include "profile/player_data.h"
#include "support/match_test.h"
#include "ui/match/ui_choose_perk.h"
#include "ui/match/ui_level_up.h"
#include "ui/match/ui_life_for_ads.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

class ModesTest : public MatchTest {
protected:
    static GameModeBase& Mode() { return *GameCore::GameMode; }
    // The cast to a reference throws std::bad_cast when the running mode is no LastStandingMode,
    // so a test that asks for the count in the wrong mode fails at once.
    static int Alive() { return dynamic_cast<LastStandingMode&>(Mode()).AlivePlayersNumber(); }

    static void KillAllBots() {
        for (Character* bot : LivingBots()) Kill(*bot);
    }
    // No bot is replaced.
    static void LeavePlayerAlone() {
        // This has to come before the kills: by the time a death could call for a replacement, the
        // count of spawns is already at its maximum.
        Mode().SpawnedPlayers = Mode().MaxPlayers;
        KillAllBots();
    }
    // The player stays undead afterwards, so a test that needs it to die after the win has to
    // clear the flag first. A failed assertion in here leaves this helper alone, not the test that
    // called it.
    void WinArena() {
        Me().undead = true;
        LeavePlayerAlone();
        ASSERT_TRUE(RunUntil([] { return PUNConnection::GameEnded; }, 2));
    }
    // Its offer is answered as its buttons would answer it.
    void AnswerRevive(bool accept) {
        ASSERT_TRUE(RunUntil([] { return Core::UI->lifeForAds->Active(); }, 1));
        if (accept) {
            Tap("UILifeForAds/adsBtn");
            // The ad gets four seconds to run before its close button is tapped.
            Do("run 4");
            Tap("Ad/close");
        } else {
            Tap("UILifeForAds/closeBtn");
        }
    }
};

TEST_F(ModesTest, TheAliveCounterFallsWithEveryDeathUntilTheSpawnsAreUsedUp) {
    StartArena(1, 0);
    Me().undead = true;
    // The counter covers the whole contest and not just those on the field: it starts at the
    // arena's target, while no more than BotsNumber bots stand there at first.
    const int total = GameCore::CurrentArenaData->targetBotsNumber;
    ASSERT_EQ(std::ssize(LivingBots()), Core::GameSettings->Bots.BotsNumber);
    EXPECT_EQ(Alive(), total);

    while (Alive() > 1) {
        // The field can be empty for a moment between a death and the next spawn, hence the wait.
        // The counter is read afresh in each round, so whatever happened in the second between
        // rounds does not disturb the comparison.
        ASSERT_TRUE(RunUntil([] { return !LivingBots().empty(); }, 4));
        const int before = Alive();
        Kill(*LivingBots().front());
        EXPECT_EQ(Alive(), before - 1);
        // This holds even for the kill that brings the counter down to 1: the end follows a little
        // later and not within the kill itself.
        EXPECT_FALSE(PUNConnection::GameEnded);
        driver->Run(1);
    }
    EXPECT_TRUE(RunUntil([] { return PUNConnection::GameEnded; }, 1));
    EXPECT_EQ(Mode().SpawnedPlayers, total);
}

TEST_F(ModesTest, TheWinnerGoesByWayOfTheIslandToTheNextArenaWithAllItsPerks) {
    LaunchToLobby();
    // Set to something other than 0, so that the check after the start shows the first arena
    // clearing it.
    GameCore::EarnedPortalCrystals = 3;
    const int gamesBefore = Core::GameData->GetHeroGames(Core::Player->CurrentSkin());
    StartArena(1, 0);
    const int arenaId = GameCore::CurrentArenaData->id;
    const PlayerBalance before = Core::Player->Balance();
    EXPECT_EQ(GameCore::EarnedPortalCrystals, 0);
    EXPECT_EQ(Core::GameData->GetHeroGames(Core::Player->CurrentSkin()), gamesBefore + 1);
    Me().perksProgress->Upgrade(PerkType::ElementFire, false);
    // The copy of the balance was taken before this change, but the comparison further down leaves
    // Level out, so the two do not conflict.
    Core::Player->Balance().Level = Core::GameSettings->Ads.ShowInstertialOnIslandFromLevel;
    // The summoned zombie outlives the bots and stands beside the player when the win is due,
    // which shows that the arena does not count it.
    Me().SummonZombie({1, 1, 3});
    driver->Run(0.1f);
    Me().undead = true;
    LeavePlayerAlone();
    // Three checks do not fit into 0.95 s, but they do into the 1.6 s that the two runs make
    // together.
    driver->Run(0.95f);
    EXPECT_FALSE(PUNConnection::GameEnded) << "it takes three checks in a row";
    driver->Run(0.65f);
    ASSERT_TRUE(PUNConnection::GameEnded && Me().isVictory) << "summons are no contenders";

    driver->Run(2.1f);
    EXPECT_TRUE(Me().isCharOnIsland);
    EXPECT_EQ(Me().Position(), Scene::Find<PlayerTeleportPoint>()->node->Position());
    EXPECT_EQ(GameModeArena::ArenasComplete, 1);
    EXPECT_TRUE(Core::Player->IsArenaComplete(arenaId));
    const PlayerBalance& balance = Core::Player->Balance();
    EXPECT_EQ(std::tuple(balance.SoftMoney, balance.Exp, balance.PortalCrystals),
              std::tuple(before.SoftMoney, before.Exp, before.PortalCrystals))
        << "a run pays at its end";
    EXPECT_NE(Scene::FindWithTag("Developer"), nullptr);
    const int level = Me().perksProgress->gameLevel;
    // Only the first arena of a world begins a run.
    GameCore::EarnedPortalCrystals = 5;
    // Read on the island, when the run has been counted once already; going on to the second arena
    // must leave it as it is.
    const int heroGames = Core::GameData->GetHeroGames(Core::Player->CurrentSkin());
    Core::UI->choosePerk->Hide();
    // Walks off the island until the next arena's scene has loaded, and lets go of the stick
    // before waiting for the match to begin.
    Do("run 4\nshot island.png\nstick 1 0\nuntil scene World1_Arena1 3\nstick 0 0\nuntil match.state Game 2");
    EXPECT_EQ(Me().perksProgress->gameLevel, level);
    EXPECT_EQ(Me().perksProgress->GetPerkLevel(PerkType::ElementFire), 1);
    EXPECT_EQ(GameCore::EarnedPortalCrystals, 5);
    EXPECT_EQ(Core::GameData->GetHeroGames(Core::Player->CurrentSkin()), heroGames);
}

TEST_F(ModesTest, AWinnerWhoIsStillRidingAStoneGetsOffItOnTheIsland) {
    StartArena(1, 0);
    for (int i = 0; i < 3; ++i) Me().perksProgress->Upgrade(PerkType::ElementEarth, false);
    // The ride has to outlast the win, so the stone is slowed to a crawl.
    FindBy(Core::GameData->Spells.all, &SpellData::stringId, "rolling_stone")->bulletSpeed = 0.1f;
    Me().undead = true;
    LeavePlayerAlone();
    Do("hold Fire1 on\nrun 0.2\nhold Fire1 off");
    ASSERT_TRUE(Me().isStoneForm);

    ASSERT_TRUE(RunUntil([] { return Me().isCharOnIsland; }, 4));
    driver->Run(0.5f);
    EXPECT_FALSE(Me().isStoneForm);
    // The player must stand at the island's own point, and not where the stone would have carried
    // it.
    EXPECT_LT(glm::distance(Me().Position(), Scene::Find<PlayerTeleportPoint>()->node->Position()), 0.1f);
}

TEST_F(ModesTest, TheLastArenaOfAWorldOpensTheNextWorldOnce) {
    // The first win opens world 2. The second win of the same arena has nothing left to open and
    // reports 0.
    for (const int unlocked : {2, 0}) {
        StartArena(1, 3);
        WinArena();
        EXPECT_TRUE(GameModeArena::WorldWin);
        EXPECT_EQ(GameModeArena::WorldUnlocked, unlocked);
        Do("until uiState GameRewards 4");
        EXPECT_EQ(GameCore::WorldProgress, nullptr);
    }
}

// Many close the game as soon as a run is over, before its rewards come up.
TEST_F(ModesTest, ARunIsPaidAndSavedTheMomentItEnds) {
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"winning the world", [&] { Me().CollectedPortalCrystals = 3, WinArena(); }},
        {"giving up", [&] { Me().Suicide(); }},
        {"declining the revive", [&] { Kill(Me()), AnswerRevive(false); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        LaunchToLobby();
        Do("dismiss 3");  // the daily bonus, once the runs before have brought the level that it waits for
        PlayerBalance& balance = Core::Player->Balance();
        balance.Level = 1;
        const PlayerBalance before = balance;
        StartArena(1, 3);
        GameCore::EarnedPortalCrystals = 4;  // from the arenas before
        Me().undead = true;
        Do("run 6");  // past the shortest run, whose experience is drawn by lot
        // The player was undead just to live through the six seconds; two of the endings need it
        // to die.
        Me().undead = false;
        end();
        // A fifth of a second is too short for the rewards screen to come up, so whatever is paid
        // by now was paid by the ending itself.
        driver->Run(0.2f);
        ASSERT_NE(Core::UI->state(), UIState::GameRewards);
        EXPECT_FALSE(Core::UI->exp->Active()) << "the level-up waits for the rewards";

        KillTheGame();
        LaunchToLobby();
        // Fetched anew, since the reference above belongs to the game that was killed. What is
        // found here was read back from storage.
        const PlayerBalance& after = Core::Player->Balance();
        EXPECT_GT(after.SoftMoney, before.SoftMoney);
        // Pairs compare by level first, so a level-up that starts the experience over still counts
        // as a gain: (2, 10) is greater than (1, 90).
        EXPECT_GT(std::pair(after.Level, after.Exp), std::pair(before.Level, before.Exp));
        // The win adds the 3 crystals collected in this arena to the 4 brought along, which makes
        // 7; the other endings collected none and pay the 4. The names are compared as pointers,
        // which works because `name` refers to the element of `endings` itself.
        EXPECT_EQ(after.PortalCrystals, before.PortalCrystals + (name == endings[0].first ? 7 : 4));
        EXPECT_EQ(Core::UI->state(), UIState::Lobby);
    }
}

TEST_F(ModesTest, AWorldWonIsPaidOnceThoughThePlayerGivesUpInItsVictoryPose) {
    StartArena(1, 3);
    WinArena();
    // The win has been paid by this point, so the death that follows is a second ending of the
    // same run and must add nothing.
    const int64_t paid = Core::Player->Balance().SoftMoney;
    Me().undead = false;
    Me().Suicide();
    ASSERT_TRUE(Me().isDead());
    Do("until uiState GameRewards 4\ndismiss 3");
    EXPECT_EQ(Core::Player->Balance().SoftMoney, paid);
}

TEST_F(ModesTest, AReviveRestoresTheCounterAndNothingMovesOnWhileItIsOffered) {
    StartArena(1, 0);
    const int alive = Alive(), spawned = Mode().SpawnedPlayers;
    Kill(Me());
    EXPECT_EQ(Alive(), alive - 1);
    // No bot may die from here on, so that the counter can change through the player's death and
    // revival alone.
    for (Character* bot : LivingBots()) bot->undead = true;
    const float radius = Mode().Ring()->radius();
    driver->Run(0.4f);
    EXPECT_EQ(Mode().Ring()->radius(), radius);

    AnswerRevive(true);
    ASSERT_TRUE(RunUntil([] { return !Me().isDead(); }, 2));
    EXPECT_EQ(Alive(), alive);
    // Coming back uses up none of the arena's spawns.
    EXPECT_EQ(Mode().SpawnedPlayers, spawned);
}

TEST_F(ModesTest, ADeadPlayerWinsNoArena) {
    StartArena(1, 0);
    LeavePlayerAlone();
    Kill(Me());
    // Two seconds are enough for a living player to win an empty arena, as WinArena shows.
    driver->Run(2);
    EXPECT_FALSE(PUNConnection::GameEnded);
    AnswerRevive(false);
    Do("until uiState GameRewards 4");
    EXPECT_EQ(GameModeArena::ArenasComplete, 0);
}

TEST_F(ModesTest, ABattleRoyaleIsWonOnlyWhenNotEvenASummonIsLeft) {
    StartMode(GameMode::BattleRoyale);
    EXPECT_EQ(Alive(), Core::GameSettings->Bots.BotsNumber + 1);
    Me().SummonElemental({1, 1, 0});
    driver->Run(0.1f);
    KillAllBots();
    driver->Run(5);
    // The two are the player and its summon. In an arena a summon does not stand in the way of the
    // win, but here it counts among the living.
    EXPECT_EQ(Alive(), 2) << "no bot comes back";
    EXPECT_FALSE(PUNConnection::GameEnded);

    // The summon joined last, so it is at the back of the list.
    Kill(*GameCore::PlayersInRoom.back());
    EXPECT_TRUE(RunUntil([] { return PUNConnection::GameEnded; }, 1.1f));
    EXPECT_EQ(GameCore::MinePlayerStats->BattleRoyalePlace, 1);
    Do("until scene Lobby 4");
}

// Were it ended while the offer stands, a revived player would be left in a match that could no longer end.
TEST_F(ModesTest, ABattleRoyaleLostByThePlayerEndsOnlyOnceTheReviveIsDeclined) {
    StartMode(GameMode::BattleRoyale);
    Character& survivor = *LivingBots().front();
    // Set before the others are killed, so that exactly one bot is sure to be left when the player
    // falls.
    survivor.undead = true;
    for (Character* bot : LivingBots()) {
        if (bot != &survivor) Kill(*bot);
    }
    Kill(Me());
    driver->Run(4.5f);
    EXPECT_FALSE(survivor.isVictory);

    AnswerRevive(false);
    driver->Run(0.55f);
    EXPECT_TRUE(survivor.isVictory);
    // One fighter outlived the player, so the place is 2, even though the match ended later than
    // the player's death.
    EXPECT_EQ(GameCore::MinePlayerStats->BattleRoyalePlace, 2);
    Do("until scene Lobby 4");
}

TEST_F(ModesTest, TheModesWithoutARingEndOnlyWithThePlayersDeath) {
    for (const GameMode mode : {GameMode::IO, GameMode::BossFight}) {
        SCOPED_TRACE(EnumName(mode));
        StartMode(mode);
        EXPECT_EQ(Mode().Ring(), nullptr);
        EXPECT_EQ(std::ssize(LivingBots()), Core::GameSettings->Bots.BotsNumber);
        KillAllBots();
        driver->Run(5);
        // Nobody takes the place of the dead bots here, and being alone is still no win.
        EXPECT_TRUE(LivingBots().empty());
        EXPECT_FALSE(PUNConnection::GameEnded);

        Kill(Me());
        AnswerRevive(false);
        Do("until uiState Lobby 4");
    }
}

TEST_F(ModesTest, TheRingWaitsForTheCrowdToThinAndThenClosesFasterTheMoreAreLeft) {
    StartArena(1, 0);
    // Deaths would change the number of players left while the ring is being measured.
    for (Character* fighter : GameCore::PlayersInRoom) fighter->undead = true;
    const BattleRoyaleRing& ring = *Mode().Ring();
    const auto shrinkage = [&](int left) {
        Mode().LeftPlayers = left;
        const float before = ring.radius();
        driver->Run(1);
        return before - ring.radius();
    };
    // Each call measures its own second from its own starting radius, so it makes no difference
    // which argument is evaluated first.
    EXPECT_NEAR(shrinkage(12), 2 * shrinkage(0), 1e-3f);

    StartArena(2, 3);
    // The two numbers are kept in agreement, kills and players left adding up to MaxPlayers. With
    // 13 left the ring stands still, and the one kill below makes it 12 and sets it moving.
    Mode().Kills = Mode().MaxPlayers - 13;
    Mode().LeftPlayers = 13;
    const float radius = Mode().Ring()->radius();
    driver->Run(0.3f);
    EXPECT_EQ(Mode().Ring()->radius(), radius);
    Kill(*LivingBots().front());
    driver->Run(0.3f);
    EXPECT_LT(Mode().Ring()->radius(), radius);
}

TEST_F(ModesTest, TheRingEndsAMatchInWhichNobodyFights) {
    StartMode(GameMode::BattleRoyale);
    // At the centre the player stays inside the shrinking ring, so its health must still be full
    // when the match ends.
    Me().PlaceAt(Mode().Ring()->Center());
    ASSERT_TRUE(RunUntil([] { return Mode().Ring()->radius() < 6; }, 100));
    Shot("ring");
    EXPECT_TRUE(RunUntil([] { return PUNConnection::GameEnded; }, 50));
    EXPECT_EQ(Me().perksProgress->HealthShare(), 1);
}

TEST_F(ModesTest, OnlyAnAbsenceOfOverFiveMinutesEndsTheMatch) {
    StartMode(GameMode::BossFight);
    // Exactly 300 seconds is not yet over the limit; the 301 further down are.
    Do("pause 300\nrun 2");
    EXPECT_FALSE(PUNConnection::GameEnded);
    // However long it lasts, a pause for the revive's ad or purchase is the game's own.
    GameCore::respawnAdsRequested = true;
    Do("pause 600\nrun 2");
    // The request excuses one pause and is cleared on the return, which is why the next long
    // absence ends the match.
    EXPECT_FALSE(PUNConnection::GameEnded || GameCore::respawnAdsRequested);
    Do("pause 301\nuntil scene Lobby 4");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Left room without GameEnded")));
}

}  // namespace
}  // namespace Zorvane
