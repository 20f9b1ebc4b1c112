#include "core/localization.h"
#include "data/reward.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "profile/player_data.h"
#include "support/game_test.h"
#include "ui/match/ui_game_menu.h"
#include "ui/popups/ui_no_money_hard.h"
#include "ui/popups/ui_popup_confirm.h"
#include "ui/popups/ui_reward_popup.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

class PopupsTest : public GameTest {
protected:
    // Without whatever the lobby opens by itself.
    PopupsTest() {
        LaunchToLobby();
        Core::UI->SetState(UIState::Info);
        for (UIBase* screen : Core::UI->Screens()) screen->Hide();
    }

    static std::vector<std::string> TextsOf(const UIBase* screen) {
        std::vector<std::string> texts;
        for (const Text* label : Canvases::VisibleLabels()) {
            if (label->node->GetInParents<UIBase>() == screen) texts.push_back(label->PlainText());
        }
        return texts;
    }
};

TEST_F(PopupsTest, WaitingRewardsAreShownNewestFirstEachInItsOwnWay) {
    using enum RewardType;
    UIRewardPopup* popup = Core::UI->rewardPopup;
    for (const Reward& reward : {Reward{MoneySoft, 12500}, Reward{MedKit, 1}, Reward{Key2, 1},
                                 Reward{NewWorldUnlocked, 0, 2}, Reward{MoneyHard, 30}}) {
        popup->Show(reward);
    }
    for (const std::string& detail :
         std::vector<std::string>{"12 500", "30", Translate("world_2_title"), Translate("reward_key_tip"), ""}) {
        Do("run 0.5");
        Look("reward_" + detail.substr(0, 2));
        std::vector expected{Translate("reward_title"), detail, Translate("popup_ok")};
        std::erase(expected, "");
        EXPECT_EQ(TextsOf(popup), expected);
        Tap("UIRewardPopup/okBtn");
    }
    EXPECT_FALSE(popup->Active());
}

TEST_F(PopupsTest, AConfirmationMayAskAgainAndATapBesideItIsANo) {
    std::string answers;
    const auto askAgain = [&] {
        Core::UI->confirm->Confirm(
            "Really?", [&] { answers += "yes"; }, [&] { answers += "no"; });
    };
    Core::UI->confirm->Confirm("Sure?", askAgain, [] {});
    Tap("UIPopupConfirm/btnYes");
    EXPECT_TRUE(IsShown("UIPopupConfirm"));
    Do("touch 0 down 20 20\ntouch 0 up 20 20\nrun 0.1");
    EXPECT_EQ(answers, "no");
    EXPECT_FALSE(IsShown("UIPopupConfirm"));
}

TEST_F(PopupsTest, LeavingAMatchWithoutAFighterOnlyHidesTheMenu) {
    Core::UI->gameMenu->Show();
    Tap("UIGameMenu/btnQuit");
    Do("run 0.4\nshot leave");
    Tap("UIPopupConfirm/btnNo");
    Tap("UIGameMenu/btnQuit");
    Tap("UIPopupConfirm/btnYes");
    EXPECT_FALSE(IsShown("UIGameMenu"));
}

TEST_F(PopupsTest, TheGemShortageSellsOnlyTheChosenPackAndClosesOnceItIsBought) {
    for (const int pack : {1, 2, 3}) {
        const auto before = Core::Player->Balance().HardMoney;
        Core::UI->noMoneyHard->Show(pack);
        Do("run 0.4\nshot no_gems");
        EXPECT_FALSE(CanTap(fmt::format("UINoMoneyHard/hard{}Btn", pack % 3 + 1)));
        Tap(fmt::format("UINoMoneyHard/hard{}Btn", pack));
        Tap("Store/buy");
        Do("run 1");
        EXPECT_GT(Core::Player->Balance().HardMoney, before);
        EXPECT_FALSE(IsShown("UINoMoneyHard"));
        Core::UI->rewardPopup->Hide();
    }
}

TEST_F(PopupsTest, ADoubleTapOnBackGoesBackOnce) {
    Core::UI->SetState(UIState::Portal);
    Do("run 0.5\ntap UIBack/btnBack\ntap UIBack/btnBack\nrun 0.5");
    EXPECT_EQ(Core::UI->state(), UIState::Skins);
}

}  // namespace
}  // namespace Zorvane
