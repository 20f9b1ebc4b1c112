/*
 * Puts the match display through its paces and checks what a player could read on it. Most tests
 * start a match through the fixture, then call a display component directly or change a fighter's
 * figures, let game time pass with Do("run ..."), and search the visible texts or the scene nodes.
 * The waits matter, because many checks hang on how long a number, row or banner stays up. The
 * last test needs no match: it adds experience in the lobby and watches the keys.
 */
#include <algorithm>

#include "data/game_data.h"
#include "data/game_settings.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "match/character_stats.h"
#include "profile/player_data.h"
#include "support/match_test.h"
#include "ui/match/hit_damage_ui.h"
#include "ui/match/hud_space.h"
#include "ui/match/in_game_leaderboard.h"
#include "ui/match/kills_actions_ui.h"
#include "ui/match/player_data_ui.h"
#include "ui/match/ui_game.h"
#include "ui/match/ui_next_arena_alert.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

using testing::Contains;
using testing::Not;

// A match against one bot, far off, so that nothing but the test writes on the display for a while.
class Hud : public MatchTest {
protected:
    // The number of bots has to be set before the match starts, and the fighters can only be
    // marked once they exist. With both sides undead, no death ends the match while a test lets
    // time run.
    void Start(GameMode mode) {
        LaunchToLobby();
        Core::GameSettings->Bots.BotsNumber = 1;
        mode == GameMode::Arena ? StartArena(1, 0) : StartMode(mode);
        Me().undead = true;
        for (Character* bot : LivingBots()) bot->undead = true;
    }

    static UIGame& Game() { return *Core::UI->battle; }
    static std::vector<std::string> Texts() { return Canvases::VisibleTexts(); }
    // Compares whole labels, so a number that is only part of a longer text does not count.
    static bool Reads(std::string_view text) { return std::ranges::count(Texts(), text) > 0; }
};

TEST_F(Hud, TwentyDamageNumbersShowAtOnceAndAFreedSlotTakesTheNextHit) {
    Start(GameMode::IO);
    // The values run from 90 000 to 90 020, one more than there are slots, so the last hit must go
    // unseen. The flag alternates to show that both kinds of number share the same twenty slots.
    for (int hit = 0; hit < 21; ++hit) Game().damageEffect->ShowDamage(90'000 + hit, hit % 2 == 0, Me().Position());
    Do("run 0.2");
    const auto shown = std::ranges::count_if(Texts(), [](const std::string& text) { return text.starts_with("90 0"); });
    EXPECT_EQ(shown, 20);
    EXPECT_FALSE(Reads("90 020"));

    // With the 0.2 above, 2.1 seconds have passed and a slot is free again. The new value starts
    // with 91, so it can't be mistaken for a leftover.
    Do("run 1.9");
    Game().damageEffect->ShowDamage(91'000, false, Me().Position());
    Do("run 0.2");
    EXPECT_TRUE(Reads("91 000"));
}

TEST_F(Hud, TheNewestKillTakesTheOldestRowAndOnlyAStreakCutsItsName) {
    Start(GameMode::IO);
    const std::string longName = "Abcdefghijklmnopqrst";
    for (const int kill : {1, 2, 3, 4}) Game().killsActions->Show(fmt::format("Killer{}", kill), "Victim", 1);
    // The fifth kill in a feed of four rows: Killer1 goes, and Killer2 becomes the oldest, which
    // the streak below pushes out in turn.
    Game().killsActions->Show(longName, "Victim", 1);
    Do("run 0.3");
    EXPECT_THAT(Texts(), Not(Contains("Killer1")));
    EXPECT_THAT(Texts(), Contains("Killer2"));
    EXPECT_THAT(Texts(), Contains(longName)) << "a kill row keeps a long name whole";

    Game().killsActions->ShowStreak(longName, EffectType::DoubleKill);
    Do("run 0.3");
    EXPECT_THAT(Texts(), Not(Contains("Killer2")));
    // The name has 20 letters and the streak row keeps 15, up to the "o". An uncut name would end
    // in "t" and fail the match.
    EXPECT_THAT(Texts(), Contains(testing::EndsWith(" Abcdefghijklmno")));
}

TEST_F(Hud, AFallenFightersPlateIsHiddenButFollowsTheBody) {
    Start(GameMode::IO);
    Character& bot = *LivingBots().at(0);
    PlayerDataUI& plate = *bot.playerUI;
    // Start made the bot undead, so the damage would not kill it without this.
    bot.undead = false;
    bot.ApplyDamage(1'000'000, &Me(), false, false, Character::DamageSource::Trap);
    Do("run 0.5");
    ASSERT_TRUE(bot.isDead());
    // The body is moved after the death, so a plate that stopped following once hidden would be
    // left at the old spot.
    bot.PlaceAt(bot.Position() + Vec3{4, 0, 2});
    Do("run 0.1");
    EXPECT_EQ(plate.node->Get<CanvasGroup>()->alpha, 0);
    // The plate belongs over a point 3 units above the body; half a unit of difference is allowed.
    const Vec2 over = *OnHud(bot.Position() + 3.0f * kUp);
    EXPECT_NEAR(glm::distance(plate.node->Get<RectTransform>()->anchoredPosition, over), 0, 0.5f);
}

// The visible part of the tick pattern stays as wide as the bar; beyond 1000 health the ticks stop growing denser.
TEST_F(Hud, AHealthBarHasTicksUpToAThousand) {
    Start(GameMode::IO);
    PlayerDataUI& plate = *Me().playerUI;
    // Sets a half-full bar and returns the width of the tick container, which grows with the
    // number of ticks until the limit is reached.
    const auto ticks = [&](int64_t maxHealth) {
        plate.SetHealth(maxHealth / 2, maxHealth, true);
        return plate.node->Find("healthBordersContainer")->Get<RectTransform>()->sizeDelta.x;
    };
    EXPECT_FLOAT_EQ(ticks(500), 205);
    const float atAThousand = ticks(1000);
    EXPECT_FLOAT_EQ(ticks(2000), atAThousand);
    // The last call set 2000 as the maximum and half of it as the current health.
    EXPECT_THAT(Texts(), Contains("1 000 / 2 000"));
}

// A plate that kept its last fighter's perks in its icons would soon have none left for the next one.
TEST_F(Hud, AReusedPlateHasRoomForItsNewFightersPassives) {
    Start(GameMode::IO);
    PlayerDataUI& plate = *Game().GetPlayerUI(&Me());
    const auto shown = [&] { return std::ranges::count_if(plate.node->Find("passives")->Children(), &Node::IsActive); };
    const std::vector<PerkData>& perks = Core::GameData->Perks.Perks;
    // Four perks fill the four icons. The fifth must be dropped without pushing out one of them.
    for (int perk = 0; perk < 4; ++perk) plate.SetPassiveData(&perks.at(perk), 0.5f, 0);
    plate.SetPassiveData(&perks.at(4), 0.5f, 0);
    EXPECT_EQ(shown(), 4) << "a fifth perk finds no icon";

    // Handing the plate to another fighter has to empty the icons. Perk 5 was not among those
    // tried before, so the one icon counted at the end is its own.
    plate.SetCharacter(LivingBots().at(0));
    EXPECT_EQ(shown(), 0);
    plate.SetPassiveData(&perks.at(5), 0.5f, 2);
    EXPECT_EQ(shown(), 1);
}

TEST_F(Hud, TheLeaderboardNamesThePlayersPlaceAlsoBelowItsRows) {
    Start(GameMode::IO);
    CharacterStats& mine = *GameCore::MinePlayerStats;
    mine.Hits = 1000;
    Do("run 1.2");
    EXPECT_EQ(Game().leaderboard->PlayerPlace(), 1);
    EXPECT_EQ(std::ranges::count(Texts(), "#1"), 1) << "the player's row, and no extra row";

    mine.Hits = 0;
    for (int rival = 0; rival < 6; ++rival) {
        // The rivals have 10 to 15 kills, so Rival5 leads. All six stand before the player, who
        // comes seventh. The four rows hold Rival5 down to Rival2, and Rival1 just misses them.
        GameCore::PlayersStats[-1 - rival] = std::make_shared<CharacterStats>(
            CharacterStats{.PlayerName = fmt::format("Rival{}", rival), .Kills = 10 + rival});
    }
    Do("run 1.2");
    EXPECT_EQ(Game().leaderboard->PlayerPlace(), 7);
    EXPECT_THAT(Texts(), Contains("#7"));
    EXPECT_THAT(Texts(), Contains("Rival5"));
    EXPECT_THAT(Texts(), Not(Contains("Rival1"))) << "only four rows";
}

TEST_F(Hud, APerkBannerShowsItsFigureOnlyWhereThePerkHasOneAndGoesAfterTwoSeconds) {
    Start(GameMode::IO);
    // The figures are passed for this perk too, but the banner must leave them out.
    Game().ShowPerkAnimation(PerkType::ElementFire, "10", "12");
    Do("run 0.3");
    EXPECT_FALSE(Reads("10 -> 12"));
    Game().ShowPerkAnimation(PerkType::MoveSpeed, "5", "6");
    Do("run 0.3");
    EXPECT_TRUE(Reads("5 -> 6"));
    // By now 2.2 seconds have passed since the first banner and only 1.9 since the second. The
    // text is gone already because the timer of the first was not started anew.
    Do("run 1.6");
    EXPECT_FALSE(Reads("5 -> 6")) << "the first banner's timer ends the second";
}

TEST_F(Hud, TheStageBannerMarksOnlyTheWorldsArenasAndLeavesAfterThreeSeconds) {
    Start(GameMode::Arena);
    // Three arenas are announced, so a "Stage 4" would be one too many.
    Core::UI->nextArenaAlert->Show(0, 3);
    Do("run 0.5");
    for (const char* stage : {"Stage 1", "Stage 2", "Stage 3"}) EXPECT_THAT(Texts(), Contains(stage));
    EXPECT_THAT(Texts(), Not(Contains("Stage 4")));
    // Together with the wait above this makes 3.1 seconds, just past the banner's time.
    Do("run 2.6");
    EXPECT_THAT(Texts(), Not(Contains("Stage 1")));
}

// Nothing but the advice is in the way: no menu, no feed, no streak words, and no perk banner under the advice.
TEST_F(Hud, TheTutorialMatchKeepsTheHudQuiet) {
    Launch();
    Tap("Consent/accept");
    Do("until match.state Game 10\nuntil screens UIInputTutorial 2");
    EXPECT_FALSE(CanTap("UIGame/menuButton"));
    // In a normal match these calls put texts on the display, as the tests above show. Here they
    // must leave no trace.
    Game().killsActions->Show("Killer1", "Victim", 1);
    Game().ShowEffect(EffectType::DoubleKill);
    Game().ShowPerkAnimation(PerkType::MoveSpeed, "5", "6");
    Do("run 0.3");
    EXPECT_THAT(Texts(), Not(Contains("Killer1")));
    EXPECT_THAT(Texts(), Not(Contains("Double kill!")));
    EXPECT_THAT(Texts(), Not(Contains("5 -> 6")));
}

TEST_F(Hud, EveryFifthLevelBringsTheBetterKey) {
    LaunchToLobby();
    PlayerBalance& balance = Core::Player->Balance();
    for (const int level : {3, 4, 8, 9}) {
        SCOPED_TRACE(level);
        balance.Level = level;
        balance.Exp = 0;
        // The keys add up over the passes, so each pass compares with its own starting values.
        const int64_t key1 = balance.Key1, key2 = balance.Key2;
        // With the experience at zero, this is just enough for one level.
        Core::Player->AddExp(Core::GameData->Levels.GetExpForLevel(level + 1));
        Do("until screens UIRewardPopup 3\ndismiss 3");
        if (CanTap("UILevelUp/okButton")) Tap("UILevelUp/okButton");
        // Level is the one before the gain: from 3, (3 + 2) % 5 is 0 and the gain brings Key2;
        // from 4 the remainder is 1 and it brings Key1. 8 and 9 repeat this five levels on.
        const bool better = (level + 2) % 5 == 0;
        EXPECT_EQ(balance.Key2 - key2, better ? 1 : 0);
        EXPECT_EQ(balance.Key1 - key1, better ? 0 : 1);
    }
}

}  // namespace
}  // namespace Zorvane
