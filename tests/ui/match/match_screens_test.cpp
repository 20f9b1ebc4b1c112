/*
 * Plays arena runs from the lobby and checks the screens, money, levels and keys that come with
 * them. The fixture launches to the lobby, starts a run, and then ends it by a death, a suicide or
 * a victory; a test goes on from there through the revive offer, the rewards or the island.
 * Balance() reads the live profile, so tests note its values before a run and compare afterwards.
 * The last test needs no game and checks the reward formula on its own.
 */
#include "core/utils.h"
#include "data/game_data.h"
#include "drive/observer.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene.h"
#include "fighter/character.h"
#include "match/arena/island_points.h"
#include "match/game_core.h"
#include "match/modes/game_mode_base.h"
#include "profile/player_data.h"
#include "support/game_test.h"
#include "ui/match/match_reward.h"
#include "ui/match/ui_game_rewards_arena.h"
#include "ui/match/ui_level_up.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

using testing::Contains;
using testing::ElementsAre;

class MatchScreens : public GameTest {
protected:
    void SetUp() override { LaunchToLobby(); }

    void StartArena() {
        // Core::StartGame takes neither mode nor arena, so both must be set before it is called.
        GameCore::TargetGameMode = GameMode::Arena;
        GameCore::CurrentArenaData = &Core::GameData->Worlds.GetWorld(1)->arenas.front();
        Core::StartGame(false);
        Do("until match.state Game 5\nrun 0.5");
    }

    static void Kill(Character* fighter, Character* by = nullptr) {
        // An undead fighter would outlive even this much damage. Without a second argument nobody
        // is credited with the kill.
        fighter->undead = false;
        fighter->ApplyDamage(1'000'000, by, false, false, Character::DamageSource::Trap);
    }

    void Die() {
        Kill(GameCore::Me);
        // The offer gets 0.4 seconds to settle before a test taps on it.
        Do("until screens UILifeForAds 1\nrun 0.4");
    }

    void WinTheArena() {
        GameCore::Me->undead = true;
        // The condition does the killing itself: at every check it strikes down the bots that have
        // spawned by then, so those who come later fall too. It holds once the player stands on
        // the island.
        const auto onIsland = [] {
            for (Character* fighter : GameCore::PlayersInRoom) {
                if (fighter->isBot() && fighter->Spawned) Kill(fighter);
            }
            return GameCore::Me->isCharOnIsland;
        };
        ASSERT_TRUE(driver->RunUntil(onIsland, 60));
    }

    // The ad has to play for a while before it is closed, or it earns nothing. The way out named
    // "closing the ad early" below taps the same button without this wait.
    void WatchAd() { Do("until buttons Ad/close 2\nrun 3.1\ntap Ad/close\nrun 1"); }

    static PlayerBalance& Balance() { return Core::Player->Balance(); }
};

TEST_F(MatchScreens, ARunBuysOneReviveWithAnAdThenEverDearerOnesWithGemsThenOneFromTheStore) {
    // Enough for two revives with gems: the first costs 5 and leaves 12, the second costs 10 and
    // leaves 2. After that only the store can help.
    Balance().HardMoney = 17;
    StartArena();
    // Noted before the death, since a revived player must be counted among the living again.
    const int left = GameCore::GameMode->LeftPlayers;
    Die();
    Look("revive_ad");
    EXPECT_FALSE(CanTap("UILifeForAds/hardBtn"));
    Tap("UILifeForAds/adsBtn");
    WatchAd();
    EXPECT_FALSE(GameCore::Me->isDead());
    EXPECT_EQ(GameCore::GameMode->LeftPlayers, left);

    for (const int gemsLeft : {12, 2}) {
        Die();
        Tap("UILifeForAds/hardBtn");
        EXPECT_FALSE(GameCore::Me->isDead());
        EXPECT_EQ(Balance().HardMoney, gemsLeft);
    }

    Die();
    Look("revive_store");
    Tap("UILifeForAds/inappBtn");
    // The clock jumps by 1000 while the store is open, far more than the pause of 301 that ends a
    // run in the next test.
    Do("until buttons Store/buy 1\nclock 1000\ntap Store/buy\nrun 1.5");
    EXPECT_FALSE(GameCore::Me->isDead());
    EXPECT_EQ(Core::UI->state(), UIState::Game) << "the time in the store is no absence";
}

TEST_F(MatchScreens, EveryWayOutOfARunLeadsToItsRewardsOnce) {
    // The last entry tries both sides of the limit on absence: after a pause of 299 the match goes
    // on, after 301 the run is over.
    const std::pair<const char*, std::function<void()>> waysOut[] = {
        {"declining", [&] { Die(), Tap("UILifeForAds/closeBtn"); }},
        {"letting the offer run out", [&] { Die(); }},
        {"closing the ad early", [&] { Die(), Tap("UILifeForAds/adsBtn"), Tap("Ad/close"); }},
        {"giving up", [&] { Tap("UIGame/menuButton"), Tap("UIGameMenu/btnQuit"), Tap("UIPopupConfirm/btnYes"); }},
        {"giving up while dead", [&] { Die(), Do("back"), Tap("UIGameMenu/btnQuit"), Tap("UIPopupConfirm/btnYes"); }},
        {"staying away", [&] { Do("pause 299\nrun 1.5\nuntil uiState Game 0\npause 301"); }},
    };
    // Keeps the ads between runs from getting in the way. The rewarded ad of the revive offer
    // still comes, as the third way out needs it.
    Balance().NoAds = true;
    size_t runs = 0;
    for (const auto& [name, leave] : waysOut) {
        SCOPED_TRACE(name);
        StartArena();
        leave();
        Do("until uiState GameRewards 8");
        Do("dismiss 5");
        // Opening the rewards a second time must not pay the run again.
        Core::UI->SetState(UIState::GameRewards);
        Do("run 1");

        EXPECT_FALSE(IsShown("UILifeForAds"));
        // The events pile up over all the runs, so after the third way out exactly three grants
        // are expected.
        const auto grants = RecordedEvents("soft_currency");
        EXPECT_EQ(
            std::ranges::count_if(grants, [](const auto& grant) { return grant["item_id"] == "simple_reward_arena"; }),
            ++runs);
    }
    // The list must hold this one error and nothing else, for all six runs together.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Left room without GameEnded"));
}

TEST_F(MatchScreens, TheFirstRewardsBringALevelAndAKeyAndAnAdMultipliesThemOnce) {
    StartArena();
    const int64_t coins = Balance().SoftMoney;
    GameCore::Me->Suicide();
    Do("until screens UILevelUp 4\nrun 0.7\nshot level_up_filling.png\nuntil screens UIRewardPopup 2");
    Tap("UIRewardPopup/okBtn");
    Do("run 0.5\nshot level_up.png");
    Do("dismiss 5");
    Look("rewards");
    EXPECT_EQ(Balance().Level, 1);
    EXPECT_EQ(Balance().Key1, 1);
    EXPECT_FALSE(CanTap("UIGameRewardsArena/btnRestart"));

    const int64_t earned = Balance().SoftMoney - coins;
    Tap("UIGameRewardsArena/btnWatchAds");
    WatchAd();
    Do("dismiss 5");
    // The ad adds the same sum once more: a run that brought 100 coins ends at 200, not 300.
    EXPECT_EQ(Balance().SoftMoney - coins, 2 * earned);
    EXPECT_FALSE(CanTap("UIGameRewardsArena/btnWatchAds"));
}

// Many players end the game at the interstitial that follows a run, to be rid of it.
TEST_F(MatchScreens, ARunsRewardAndTheKeyOfItsLevelAreOnDiskBeforeTheAdThatFollows) {
    Balance().Level = 1;
    // One point short of level 2, so that even the poorest run reaches it.
    Balance().Exp = Core::GameData->Levels.GetExpForLevel(2) - 1;
    // A copy, since Balance() returns a reference that changes with the run.
    const PlayerBalance before = Balance();
    Do("run 60");  // no interstitial comes in a launch's first minute
    StartArena();
    GameCore::Me->Suicide();
    Do("until uiState GameRewards 8\nuntil buttons Ad/close 2");
    Shot("rewards_under_the_ad");
    // The game ends with the ad still open, so what the next launch finds must have been saved
    // before that.
    KillTheGame();
    LaunchToLobby();
    EXPECT_GT(Balance().SoftMoney, before.SoftMoney);
    EXPECT_EQ(Balance().Level, 2);
    EXPECT_EQ(Balance().Key1, before.Key1 + 1);
}

// The run is the player's as it ends; the screen that comes up a moment later only shows it.
TEST_F(MatchScreens, TheRewardsShowWhatTheRunWasPaidAsItEndedAndTheLevelItReached) {
    Balance().Level = 1;
    Balance().Exp = Core::GameData->Levels.GetExpForLevel(2) - 1;
    const PlayerBalance before = Balance();
    StartArena();
    GameCore::Me->Suicide();
    // Long enough for the run to be paid, too short for the screens that show it.
    Do("run 0.2");
    const int64_t earned = Balance().SoftMoney - before.SoftMoney;
    EXPECT_GT(earned, 0);
    EXPECT_EQ(Balance().Level, 2);
    EXPECT_EQ(Balance().Key1, before.Key1 + 1);
    EXPECT_FALSE(IsShown("UILevelUp"));

    Do("until uiState GameRewards 8");
    EXPECT_TRUE(IsShown("UILevelUp")) << "its bar fills where the player sees it";
    Do("dismiss 5\nrun 1.5");
    const Node* screen = Core::UI->gameRewardsArena->node;
    EXPECT_EQ(screen->Find("softRewardField")->Get<Text>()->GetText(), Utils::NumberWithSpacec(earned));
    // The same sum as before the screens came up, so showing the reward did not pay it twice.
    EXPECT_EQ(Balance().SoftMoney, before.SoftMoney + earned);
    EXPECT_EQ(Balance().Key1, before.Key1 + 1);
    EXPECT_TRUE(CanTap("UIGameRewardsArena/btnOpenChestSoft")) << "the key of the level reached";
}

TEST_F(MatchScreens, ARestartTappedTwiceStartsOneRun) {
    Balance().Level = 1;
    StartArena();
    GameCore::Me->Suicide();
    Do("until uiState GameRewards 5\ndismiss 5");
    int loads = 0;
    Scene::onLoaded.Subscribe(Core::UI, [&loads] { ++loads; });
    Tap("UIGameRewardsArena/btnRestart");
    // The second tap is made only if the button can still be reached; a button that has gone is as
    // good an answer.
    if (CanTap("UIGameRewardsArena/btnRestart")) Tap("UIGameRewardsArena/btnRestart");
    // The two seconds more give a second load the time to show itself.
    Do("until match.state Game 5\nrun 2");
    EXPECT_EQ(loads, 1);
}

TEST_F(MatchScreens, AFillOfNothingEndsAtOnce) {
    Core::Player->AddExp(0);
    Tap("UILevelUp/okButton");
    EXPECT_FALSE(IsShown("UILevelUp"));
}

TEST_F(MatchScreens, LevelsGainedTogetherAreChosenOneAfterAnother) {
    StartArena();
    Character& me = *GameCore::Me;
    me.undead = true;
    std::vector<PerkType> chosen;
    me.onPerksUpgraded.Subscribe(nullptr, [&](PerkType perk, int) { chosen.push_back(perk); });
    while (me.perksProgress->gameLevel < 3) me.AddExp(50);

    Tap("UIChoosePerk/card0");
    EXPECT_THAT(chosen, testing::IsEmpty()) << "the cards are still spinning";
    for (const char* card : {"UIChoosePerk/card0", "UIChoosePerk/card2", "UIChoosePerk/card1"}) {
        Do("run 0.8");
        Look(fmt::format("cards_{}", chosen.size()));
        Tap(card);
    }
    Do("run 0.5");
    // The second matcher accepts whichever perk stands before ElementFire in the enum.
    EXPECT_THAT(chosen, ElementsAre(PerkType::ElementFire, testing::Lt(PerkType::ElementFire), PerkType::ElementWater));
    EXPECT_FALSE(IsShown("UIChoosePerk"));
    EXPECT_TRUE(Balance().SpellBook.IsUnlocked(me.perksProgress->Spell()->stringId));
}

TEST_F(MatchScreens, AnIslandBonusIsGivenForAnAdAndOnlyOnce) {
    StartArena();
    WinTheArena();
    Do("run 1\nshot island.png\nrun 2.5");
    EXPECT_FALSE(IsShown("UINextArenaAlert"));

    Character& me = *GameCore::Me;
    const Vec3 landing = me.Position();
    // The fighter first goes back to where he landed, so that each visit is a fresh arrival at the
    // healer.
    const auto visitHealer = [&] {
        me.PlaceAt(landing);
        Do("run 0.2");
        me.PlaceAt(Scene::Find<HealPoint>()->node->Position());
        Do("run 0.6");
    };
    // With full health there would be nothing to see of the healing.
    me.SetHealthPercent(0.5f);
    visitHealer();
    Look("island_bonus");
    Tap("UIConfirmGameBonusAds/healBtn");
    WatchAd();
    EXPECT_EQ(me.perksProgress->health, me.perksProgress->maxHealth);
    visitHealer();
    EXPECT_FALSE(IsShown("UIConfirmGameBonusAds"));
}

TEST_F(MatchScreens, ANameIsShownLetterForLetter) {
    // Braces and a closing tag would vanish or do harm if the name were used as a format or as
    // markup.
    const std::string name = "{2}</color>";
    Core::Player->PlayerName = name;
    StartArena();
    for (const int bot : {1, 2}) Kill(GameCore::PlayersInRoom.at(bot), GameCore::Me);
    Do("run 0.4\nshot kill_feed.png");
    const nlohmann::json texts = Observer::Read("texts");
    EXPECT_EQ(std::count(texts.begin(), texts.end(), name), 3) << "the plate and two kills: " << texts;
    // One more label ends with the name after a space, the form that a streak row has.
    EXPECT_THAT(texts.get<std::vector<std::string>>(), Contains(testing::EndsWith(" " + name)));
}

TEST(MatchReward, GrowsWithTheRunAndAPoorOneGetsTheBiggerMultiplier) {
    const GameRewardData rules{
        .expToSoftFactor = 1.5f, .baseExpReward = 100, .killsFactor = 10, .levelFactor = 5, .timeFactor = 0.5f};
    // The first row adds up as 100 + 3 * 10 + 2 * 5 + 30 for the time = 170, and 170 * 1.5 = 255.
    // The bonus on experience leaves the coins alone: at half the bonus the experience drops from
    // 62 to 31, yet the coins stay at 93. The smaller the experience, the bigger the multiplier: 2
    // for 170, 4 for 62, 6 for 31.
    const struct {
        CharacterStats stats;
        float goldBonus, expBonus;
        int firstLevelExp;
        std::array<int, 3> expSoftMultiplier;
    } cases[] = {
        {{.GameTime = 61.9f, .Kills = 3, .Level = 2}, 1, 1, 0, {170, 255, 2}},
        {{.GameTime = 61.9f, .Kills = 3, .Level = 2}, 2, 1.25f, 0, {212, 509, 2}},
        {{.GameTime = 5}, 1, 1, 0, {62, 93, 4}},
        {{.GameTime = 5}, 1, 0.5f, 0, {31, 93, 6}},
        {{.GameTime = 5}, 1, 1, 100, {120, 180, 2}},
    };
    for (const auto& each : cases) {
        const MatchReward reward =
            MatchReward::For(each.stats, rules, each.goldBonus, each.expBonus, each.firstLevelExp);
        EXPECT_EQ((std::array{reward.exp, reward.soft, reward.adMultiplier}), each.expSoftMultiplier);
    }
    // Just under five seconds, 50 kills no longer count in full: at 10 points each they alone
    // would bring 500.
    const MatchReward brief = MatchReward::For({.GameTime = 4.9f, .Kills = 50}, rules, 1, 1, 0);
    EXPECT_LT(brief.exp, 20);
    EXPECT_EQ(brief.adMultiplier, 10);
}

}  // namespace
}  // namespace Zorvane
