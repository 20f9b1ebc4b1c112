/*
 * Plays short matches on small drawn maps and checks how fighters steered by the game choose
 * targets, move, throw and come back in each mode. Most tests go through one fixture: the map is
 * set before the launch, the number of bots before the match starts, and the fighters are placed
 * only once it runs. From then on a test advances the driver and reads the bot's input and
 * position, so it sees what the bot decides as well as what comes of it. The last test uses the
 * combat fixture instead, with one bot as the enemy.
 */
#include "bots/bot_controller.h"
#include "bots/bot_gear.h"
#include "core/utils.h"
#include "data/game_settings.h"
#include "engine/scene/scene.h"
#include "fighter/char_weapon.h"
#include "fighter/combat_test.h"
#include "match/arena/battle_royale_ring.h"
#include "match/modes/game_mode_base.h"
#include "match/pickups/power_up.h"
#include "support/match_test.h"

namespace Zorvane {
namespace {

// The first number of a slot falls behind while the second rises, and the second starts again from
// 0 when the first goes up: 140 gives {0, 2} in three slots, 240 gives {1, 0} in all four. A
// budget that ends midway leaves the slots uneven, as 360 does with two at {2, 0} and two still at
// {1, 2}. The fourth slot stands at -1 for the smallest budget.
TEST(BotGearTest, ABudgetBuysQualityAndLevelByTurns) {
    const std::pair<int, std::array<BotGear::Slot, 4>> cases[] = {
        {60, {{{0, 0}, {0, 0}, {0, 0}, {-1, 0}}}}, {140, {{{0, 2}, {0, 2}, {0, 2}, {0, 0}}}},
        {240, {{{1, 0}, {1, 0}, {1, 0}, {1, 0}}}}, {360, {{{2, 0}, {2, 0}, {1, 2}, {1, 2}}}},
        {800, {{{4, 2}, {4, 2}, {4, 2}, {4, 2}}}},
    };
    for (const auto& [budget, slots] : cases) EXPECT_EQ(BotGear::ForBudget(budget).slots, slots) << budget;
}

// The player and one bot, neither of whom can die, in a field with a long wall across its north.
class BotsTest : public MatchTest {
protected:
    // Starts a match with one bot and puts both fighters where the test wants them. The reference
    // stays good after the list from LivingBots is gone, since that list holds only pointers. Kill
    // still brings the bot down although it is undead, which later tests rely on.
    Character& StartDuel(GameMode mode, Vec3 playerAt, Vec3 botAt) {
        UseMap(R"(pellets="0" ringStart="13" ringSpeed="0")", R"(
            . . . . . . . . . . . . . . .
            . . . . . . . . . . . . . . .
            . . . . # # # # # # # . . . .
            . . . . . . . . . . . . . . .
            . . . . . S . C . S . . . . .
            . . . . . . . . . . . . . . .
            . . . . . . . . . . . . . . .
            . . . . . . . . . . . . . . .
            . . . . . . . . . . . . . . .)");
        LaunchToLobby();
        Core::GameSettings->Bots.BotsNumber = 1;
        mode == GameMode::Arena ? StartArena(1, 0) : StartMode(mode);
        // With no bot in the match, at() throws here instead of letting the test go on with a bad
        // pointer.
        Character& bot = *LivingBots().at(0);
        Me().undead = bot.undead = true;
        for (Character* fighter : {&Me(), &bot}) fighter->Push(0, kForward);
        Me().PlaceAt(playerAt);
        bot.PlaceAt(botAt);
        return bot;
    }

    static float Gap(const Character& a, const Character& b) {
        return Utils::GetPlanarDistance(a.Position(), b.Position());
    }
    // True as soon as the bot presses fire, whether or not the throw hits. A test that expects
    // false therefore plays through the whole time, and later checks may count on those seconds
    // having passed.
    bool ThrowsWithin(const Character& bot, float seconds) {
        return RunUntil([&] { return bot.input->Fire; }, seconds);
    }
};

TEST_F(BotsTest, AnArenaBotClosesInThrowsAndRunsWhileItReloads) {
    // They start 4 apart, with the wall well to the north of both.
    const Character& bot = StartDuel(GameMode::Arena, {-2, 0, -2}, {2, 0, -2});
    ASSERT_TRUE(ThrowsWithin(bot, 10));
    EXPECT_LT(Gap(bot, Me()), 0.85f * bot.weapon->chosenSlot().distance);
    // A dot product above 0.5 means that the bot faces within 60 degrees of the player.
    EXPECT_GT(glm::dot(bot.node->Forward(), Normalized(Me().Position() - bot.Position())), 0.5f);

    driver->Run(0.4f);
    // Only the sign matters, so the vector to the player is not normalized: a negative product
    // means that the bot moves away.
    EXPECT_LT(glm::dot(bot.ToWorldDirection(bot.input->Move), Me().Position() - bot.Position()), 0);
}

TEST_F(BotsTest, AnArenaBotThrowsNeitherThroughAWallNorAtTheInvisible) {
    // The wall runs between the two, the player to the north of it at z 6 and the bot to the south
    // at z 2.
    Character& bot = StartDuel(GameMode::Arena, {0, 0, 6}, {0, 0, 2});
    // A bot that could walk would go round the wall, and a throw from there would prove nothing.
    bot.SetMoveSpeedFactor(0);
    driver->Run(0.7f);
    EXPECT_FALSE(ThrowsWithin(bot, 3));

    // Now on the bot's side of the wall and 3 away from it, so invisibility alone holds the throw
    // back. The last check shows that the bot does throw from this spot once it sees the player.
    Me().PlaceAt({0, 0, -1});
    Me().SetInvisiable(true);
    EXPECT_FALSE(ThrowsWithin(bot, 3));
    Me().SetInvisiable(false);
    EXPECT_TRUE(ThrowsWithin(bot, 8));
}

TEST_F(BotsTest, AnArenaBotLeavesItsTargetToGetBackInsideTheRing) {
    // The bot stands about 13.9 from the origin, past the ringStart of 13, and the player is a
    // tempting 2 away.
    const Character& bot = StartDuel(GameMode::Arena, {14, 0, 7}, {12, 0, 7});
    const BattleRoyaleRing& ring = *GameCore::GameMode->Ring();
    // The wait ends at whichever comes first, a throw or the bot being well inside the ring, and
    // the next line tells which it was.
    EXPECT_TRUE(RunUntil([&] { return bot.input->Fire || !ring.IsNotCloserThan(bot.Position(), 0.9f); }, 4));
    EXPECT_FALSE(bot.input->Fire);
}

TEST_F(BotsTest, AnArenaBotWithNobodyInReachWalksToAPowerUpNearby) {
    // StartDuel's steps are repeated here because it lays down its own map, which has no stand.
    UseMap(R"(pellets="0" ringStart="16" ringSpeed="0")", R"(
        . . . . . . . . . . . . . . .
        . . . . . . . . . . . . # . .
        . . . . . . . C . . . . S P .
        . . . . . . . . . . . . # . .
        . . . . . . . . . . . . . . .)");
    LaunchToLobby();
    Core::GameSettings->Bots.BotsNumber = 1;
    StartArena(1, 0);
    Character& bot = *LivingBots().at(0);
    Me().undead = bot.undead = true;
    // Both come on where the stand is, and the player goes far away.
    Me().PlaceAt({-12, 0, 0});
    const PowerUp& stand = *Scene::Find<PowerUp>();
    // Noted before the pick-up, so that the check does not depend on what the stand shows
    // afterwards.
    const PowerUpType type = stand.PowerUpType();
    // The player is far off at x -12, so a stand that is no longer ready was emptied by the bot.
    // The effect on the bot confirms it.
    ASSERT_TRUE(RunUntil([&] { return !stand.isReady; }, 6));
    EXPECT_TRUE(bot.IsPowerUpActive(type));
}

// The bot listed last looks for a target from the player on, so it takes the first bot of the list though another is
// nearer; it chases that one or runs from it, along x.
TEST_F(BotsTest, AnArenaBotTakesTheFirstTargetInTheListAfterThePlayer) {
    UseMap(R"(pellets="0" ringStart="30" ringSpeed="0")", R"(
        . . . . . . . . . . . . . . .
        . S . . . . . . . . . . . S .
        . . . . . . . . . . . . . . .
        . . . . . . . C . . . . . . .
        . . . . . . . . . . . . . . .
        . S . . . . . . . . . . . S .
        . . . . . . . . . . . . . . .)");
    LaunchToLobby();
    Core::GameSettings->Bots.BotsNumber = 3;
    StartArena(1, 0);
    std::vector<Character*> bots = LivingBots();
    ASSERT_EQ(bots.size(), 3u);
    for (Character* fighter : GameCore::PlayersInRoom) {
        fighter->undead = true;
        // Nobody can leave its place, so the directions worked out below hold for the whole test.
        fighter->SetMoveSpeedFactor(0);
    }
    Character &first = *bots[0], &nearer = *bots[1], &seeker = *bots[2];
    // About 11.7 from the seeker, so that its search passes the player over. The first bot is 4.5
    // away along x and the nearer one 2.5 away along z, which makes the axis of its movement tell
    // which of them it chose.
    Me().PlaceAt({-14, 0, -6});
    seeker.PlaceAt({-4, 0, 0});
    first.PlaceAt({0.5f, 0, 0});
    nearer.PlaceAt({-4, 0, 2.5f});

    int alongX = 0;
    for (int glance = 0; glance < 20; ++glance) {
        driver->Run(0.1f);
        // Adds 1 for each glance at which the seeker heads almost straight along x, either way.
        alongX += std::abs(seeker.ToWorldDirection(seeker.input->Move).x) > 0.9f;
    }
    // Five glances of the twenty may go elsewhere, such as those before it has settled on a
    // target.
    EXPECT_GE(alongX, 15);
}

TEST_F(BotsTest, BotsRestWhileThePlayerIsOnTheIslandAndComeBackWithANewName) {
    Character& bot = StartDuel(GameMode::Arena, {-2, 0, -2}, {2, 0, -2});
    Me().isCharOnIsland = true;
    driver->Run(0.3f);
    // The move need not be zero. What counts is that two seconds later it is exactly the same, so
    // nobody has steered the bot in between.
    const Vec2 move = bot.input->Move;
    driver->Run(2);
    EXPECT_EQ(bot.input->Move, move);

    // Its body goes after a while, and only then may it come back.
    const std::string name = bot.playerName;
    // The player is still on the island, so the bot stays away even after its body has gone.
    Kill(bot);
    driver->Run(4);
    EXPECT_FALSE(bot.Spawned);
    Me().isCharOnIsland = false;
    driver->Run(0.1f);
    // The same Character object comes back to life, which is why the old name had to be copied
    // before the kill.
    ASSERT_FALSE(bot.isDead());
    EXPECT_NE(bot.playerName, name);
}

TEST_F(BotsTest, TheTutorialBotWalksAtThePlayerAndNeverThrows) {
    const Character& bot = StartDuel(GameMode::IO, {-3, 0, -2}, {3, 0, -2});
    EXPECT_FALSE(ThrowsWithin(bot, 2));
    // They began 6 apart and the player gets no input, so the bot has closed the gap during the
    // two seconds that the line above ran.
    EXPECT_LT(Gap(bot, Me()), 4.5f);
    EXPECT_EQ(bot.playerName, "Bot");
}

TEST_F(BotsTest, TheIdleBotIsDressedAndStandsStill) {
    const Character& bot = StartDuel(GameMode::BattleRoyale, {-2, 0, -2}, {2, 0, -2});
    EXPECT_FALSE(ThrowsWithin(bot, 2));
    // Leaves room for a slight shift, not for a walk.
    EXPECT_LT(glm::distance(bot.Position(), Vec3(2, 0, -2)), 0.3f);
    EXPECT_EQ(bot.bot->skinId, Core::GameSettings->Bots.TutorialBotSkin);
}

TEST_F(BotsTest, ZombiesBiteTheirOwnersEnemyAndFallWithTheirOwner) {
    Character& bot = StartDuel(GameMode::BattleRoyale, {-2, 0, -2}, {2, 0, -2});
    // The player must be open to harm for its health to fall. The bot itself does not throw in
    // this mode, so the loss is the zombie's doing.
    Me().undead = false;
    bot.SummonZombie({0.5f, 1, 4});
    EXPECT_TRUE(RunUntil([] { return Me().perksProgress->HealthShare() < 1; }, 5));

    // The latest fighter to join stands at the end of the list.
    const Character& zombie = *GameCore::PlayersInRoom.back();
    EXPECT_EQ(zombie.perksProgress->maxHealth, bot.perksProgress->maxHealth / 2);
    Me().undead = true;
    Kill(bot);
    driver->Run(0.1f);
    EXPECT_TRUE(zombie.isDead());
}

TEST_F(BotsTest, AnElementalThrowsFromTheSpotAndNeverComesBack) {
    Character& bot = StartDuel(GameMode::Arena, {-2, 0, -2}, {3, 0, -2});
    // Keeps the target at x 3, so that the direction checked below stays the same.
    bot.SetMoveSpeedFactor(0);
    Me().SummonElemental({1, 1, 0});
    driver->Run(0.1f);
    Character& elemental = *GameCore::PlayersInRoom.back();
    const Vec3 spot = elemental.Position();
    EXPECT_TRUE(ThrowsWithin(elemental, 3));
    // Towards the bot, along x, and not towards its owner at x -2.
    EXPECT_GT(elemental.node->Forward().x, 0.9f);
    EXPECT_LT(glm::distance(elemental.Position(), spot), 0.1f);

    Kill(elemental);
    // Longer than the 4 seconds after which a killed bot was ready to come back in the test above.
    driver->Run(5);
    EXPECT_TRUE(elemental.isDead());
    // The player and the bot: an elemental is not counted among the spawned.
    EXPECT_EQ(GameCore::GameMode->SpawnedPlayers, 2);
}

using SummonsTest = CombatTest;

// A zombie that has strayed too far goes back to its owner, passing by an enemy.
TEST_F(SummonsTest, ZombiesKeepNearTheirOwner) {
    Me().SummonZombie({1, 1, 4});
    Run(0.1f);
    std::vector<Character*> zombies;
    // Picked out by their owner and not taken from the end of the list, as the call may bring more
    // than one.
    for (Character* fighter : GameCore::PlayersInRoom) {
        if (fighter->Summoner() == &Me()) zombies.push_back(fighter);
    }
    ASSERT_FALSE(zombies.empty());
    // Side by side, one apart, and at least 9 from the origin.
    for (int i = 0; i < std::ssize(zombies); ++i) zombies[i]->PlaceAt({i - 1.0f, 0, -9});
    BotAt({0, 0, -10.5f});
    Run(0.5f);
    // The enemy stood only 1.5 behind them, yet they turned back without a bite.
    EXPECT_EQ(Lost(Bot()), 0);
    // Half a second must bring each at least half a unit nearer to the middle, which stands for
    // the owner.
    for (const Character* zombie : zombies) EXPECT_LT(Utils::GetPlanarDistance(zombie->Position(), Vec3(0)), 8.5f);
}

}  // namespace
}  // namespace Zorvane
