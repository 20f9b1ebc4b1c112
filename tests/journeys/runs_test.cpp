/*
 * Plays whole runs of the first world through the interface, from the lobby to a fall, a revive or
 * the end, and checks what the player sees and pays. SetUp leaves the game in the lobby, Enter
 * starts the run, and the helpers after it wait for the screens that follow a fall.
 * EndOnTheRewards needs Enter to have come first, as it compares the coins with those noted there.
 */
#include "drive/observer.h"
#include "profile/player_data.h"
#include "support/game_test.h"

namespace Zorvane {
namespace {

// Runs in the first world as a player makes them, by taps alone. The player has left the tutorial, and falls in the
// shrinking ring by standing still.
class Run : public GameTest {
protected:
    void SetUp() override {
        Launch();
        Tap("Consent/accept");
        Do("until match.state Game 10\nrelaunch\nuntil uiState Lobby 10\nrun 1");
    }

    void Enter() {
        // Noted before the run starts, so that whatever the run earns counts as a gain.
        coinsBefore = Core::Player->Balance().SoftMoney;
        Tap("UILobby/btnPlay");
        Tap("UIGameWorlds/world1");
        Do("until match.state Game 10\nrun 0.5");
    }

    // Nothing is steered here: the wait of up to 240 leaves the ring time to close on the player.
    void Fall() { Do("until screens UILifeForAds 240\nrun 0.6"); }
    void WatchAd() { Do("until buttons Ad/close 3\nrun 3.2\ntap Ad/close\nrun 1"); }

    // The ad revive is the first of a run; a later one is paid.
    void FallAgainAfterAnAdRevive() {
        Fall();
        Tap("UILifeForAds/adsBtn");
        WatchAd();
        ASSERT_TRUE(Stands());
        Fall();
    }

    // Finds the player by the "mine" flag, and answers false as well when no fighter carries it.
    static bool Stands() {
        for (const nlohmann::json& fighter : Observer::Read("match.fighters")) {
            if (fighter["mine"] == true) return fighter["health"] > 0;
        }
        return false;
    }

    // The rewards are granted, and the lobby is one tap away.
    void EndOnTheRewards() {
        Do("until uiState GameRewards 15\ndismiss 5");
        Look("run_rewards");
        EXPECT_GT(Core::Player->Balance().SoftMoney, coinsBefore);
        Tap("UIGameRewardsArena/btnHome");
        Do("dismiss 3\nuntil uiState Lobby 2");
    }

    static int64_t Gems() { return Core::Player->Balance().HardMoney; }

    int64_t coinsBefore = 0;
};

TEST_F(Run, AFallenPlayerWatchesAnAdAndFightsOn) {
    Enter();
    Fall();
    EXPECT_FALSE(CanTap("UILifeForAds/hardBtn"));
    Tap("UILifeForAds/adsBtn");
    WatchAd();
    EXPECT_TRUE(Stands());
    EXPECT_EQ(Observer::Read("uiState"), "Game");
}

TEST_F(Run, GemsBoughtInTheBankPayForTheSecondRevive) {
    Tap("UIMoneyButtons/btnBankHard");
    Tap("UIBank/gems1");
    Tap("Store/buy");
    Do("dismiss 3");
    const int64_t gems = Gems();
    // Five gems are the price of the revive, as the last check of this test shows; with fewer, the
    // button could not be tapped.
    ASSERT_GE(gems, 5);
    Tap("UIBack/btnBack");

    Enter();
    FallAgainAfterAnAdRevive();
    // The ad has been used up in this run, so gems or a purchase are what is left.
    EXPECT_FALSE(CanTap("UILifeForAds/adsBtn"));
    Tap("UILifeForAds/hardBtn");
    Do("run 0.5");
    EXPECT_TRUE(Stands());
    EXPECT_EQ(Gems(), gems - 5);
}

TEST_F(Run, APlayerWithoutGemsBuysARevive) {
    ASSERT_EQ(Gems(), 0);
    Enter();
    FallAgainAfterAnAdRevive();
    EXPECT_FALSE(CanTap("UILifeForAds/hardBtn")) << "a button that cannot be paid for does not react";
    Tap("UILifeForAds/inappBtn");
    Tap("Store/buy");
    Do("run 1.5");
    EXPECT_TRUE(Stands());
    EXPECT_EQ(Observer::Read("uiState"), "Game");
}

TEST_F(Run, EndsOnItsRewardsWhenTheReviveIsDeclined) {
    Enter();
    Fall();
    Tap("UILifeForAds/closeBtn");
    EndOnTheRewards();
}

TEST_F(Run, EndsOnItsRewardsWhenGivenUp) {
    Enter();
    Tap("UIGame/menuButton");
    Tap("UIGameMenu/btnQuit");
    Tap("UIPopupConfirm/btnYes");
    EndOnTheRewards();
}

TEST_F(Run, EndsOnItsRewardsWhenTheGameIsLeftAloneForMoreThanFiveMinutes) {
    Enter();
    // One second more than five minutes, just past the limit that the test is named for.
    Do("run 2\npause 301");
    EndOnTheRewards();
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Left room without GameEnded"));
}

}  // namespace
}  // namespace Zorvane
