/*
 * Opens pop-ups and checks their texts, the answers they pass on and what stays open afterwards.
 * The first fixture hides whatever the lobby brought up, so that a test starts with no screen in
 * the way. The second runs on a display of 1024 by 768, photographs one pop-up or service sheet
 * after another and measures the controls that can be reached. Both launch the game in their
 * constructors, so a test body starts with the UI in place.
 */
#include "core/localization.h"
#include "data/game_data.h"
#include "data/game_settings.h"
#include "data/reward.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/system/device.h"
#include "profile/player_data.h"
#include "services/applovin_manager.h"
#include "services/consent/user_consent_manager.h"
#include "services/in_app_store.h"
#include "support/game_test.h"
#include "ui/lobby/home/ui_settings.h"
#include "ui/match/ui_game_menu.h"
#include "ui/popups/ui_ads_loading.h"
#include "ui/popups/ui_no_money.h"
#include "ui/popups/ui_no_money_hard.h"
#include "ui/popups/ui_popup_confirm.h"
#include "ui/popups/ui_popup_quit.h"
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

    // Keeps the labels whose nearest screen above them is the given one, so texts of other screens
    // on display don't mix in. The order is that of the visible labels, which the rewards test
    // relies on.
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
    // The first reward opens at once and stays up while the others wait. They then come from the
    // last to the first: 30 gems, the league, the world, the key and finally the med kit.
    for (const Reward& reward : {Reward{MoneySoft, 12500}, Reward{MedKit, 1}, Reward{Key2, 1},
                                 Reward{NewWorldUnlocked, 0, 2}, Reward{LeagueUnlock, 0, 1}, Reward{MoneyHard, 30}}) {
        popup->Show(reward);
    }
    const std::string league = GameSettings::GetLeagueLocalization(1);
    for (const std::string& detail : std::vector<std::string>{"12 500", "30", league, Translate("world_2_title"),
                                                              Translate("reward_key_tip"), ""}) {
        Do("run 0.5");
        Look("reward_" + detail.substr(0, 2));
        std::vector expected{Translate("reward_title"), detail, Translate("popup_ok")};
        // The med kit has no detail line, so only the title and the button remain for it.
        std::erase(expected, "");
        EXPECT_EQ(TextsOf(popup), expected);
        // A league has its own emblem in place of the reward's picture.
        EXPECT_EQ(popup->node->Find("rewardImage")->IsActive(), detail != league && !detail.empty()) << detail;
        Tap("UIRewardPopup/okBtn");
    }
    EXPECT_FALSE(popup->Active());
}

TEST_F(PopupsTest, AConfirmationMayAskAgainAndATapBesideItIsANo) {
    std::string answers;
    // The second question is asked from inside the answer to the first. The pop-up has to be done
    // with the first by then, or closing it would take the new question away too.
    const auto askAgain = [&] {
        Core::UI->confirm->Confirm(
            "Really?", [&] { answers += "yes"; }, [&] { answers += "no"; });
    };
    Core::UI->confirm->Confirm("Sure?", askAgain, [] {});
    Tap("UIPopupConfirm/btnYes");
    EXPECT_TRUE(IsShown("UIPopupConfirm"));
    // A touch near the corner, outside the pop-up.
    Do("touch 0 down 20 20\ntouch 0 up 20 20\nrun 0.1");
    // The answers are strung together, so a handler called twice would give "nono".
    EXPECT_EQ(answers, "no");
    EXPECT_FALSE(IsShown("UIPopupConfirm"));
}

TEST_F(PopupsTest, LeavingAMatchWithoutAFighterOnlyHidesTheMenu) {
    // The menu is opened without a match, so there is no fighter to take out of one.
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
        // Read anew for each pack, since the gems of the last one are still there.
        const auto before = Core::Player->Balance().HardMoney;
        Core::UI->noMoneyHard->Show(pack);
        Do("run 0.4\nshot no_gems");
        // Tries the button of another pack: 2 for pack 1, 3 for pack 2 and 1 for pack 3.
        EXPECT_FALSE(CanTap(fmt::format("UINoMoneyHard/hard{}Btn", pack % 3 + 1)));
        Tap(fmt::format("UINoMoneyHard/hard{}Btn", pack));
        Tap("Store/buy");
        Do("run 1");
        EXPECT_GT(Core::Player->Balance().HardMoney, before);
        EXPECT_FALSE(IsShown("UINoMoneyHard"));
        // The reward for the gems would otherwise lie over the next pack.
        Core::UI->rewardPopup->Hide();
    }
}

TEST_F(PopupsTest, TheQuitPopUpStaysOnNoAndLeavesTheGameOnYes) {
    Core::UI->SetState(UIState::Lobby);
    // Whatever the lobby has opened must go first, or "back" would close that instead of asking to
    // quit.
    Do("dismiss 2\nback");
    Tap("UIPopupQuit/btnNo");
    EXPECT_FALSE(IsShown("UIPopupQuit"));
    EXPECT_FALSE(Device.quitRequested);
    Core::UI->quit->Show();
    Tap("UIPopupQuit/btnYes");
    // Reads the request and takes it back in one step, so that it does not linger in the global
    // Device.
    EXPECT_TRUE(std::exchange(Device.quitRequested, false));
}

TEST_F(PopupsTest, OnlyTheLanguagesNotInUseCanBeChosen) {
    Core::UI->settings->Show();
    Do("run 0.5");
    EXPECT_FALSE(CanTap("UISettings/English"));
    Tap("UISettings/German");
    Do("run 0.1");
    EXPECT_FALSE(CanTap("UISettings/German"));
    EXPECT_EQ(Core::Localization->CurrentLang(), Localization::German);
    // English can be chosen again now that it is no longer in use.
    Tap("UISettings/English");
    EXPECT_EQ(Core::Localization->CurrentLang(), Localization::English);
}

TEST_F(PopupsTest, ADoubleTapOnBackGoesBackOnce) {
    Core::UI->SetState(UIState::Portal);
    // No time passes between the two taps, so the second comes before the first has run its
    // course. Two steps back would lead past Skins.
    Do("run 0.5\ntap UIBack/btnBack\ntap UIBack/btnBack\nrun 0.5");
    EXPECT_EQ(Core::UI->state(), UIState::Skins);
}

// On the narrowest display that the game supports, and in every language.
class PopUpGallery : public GameTest {
protected:
    PopUpGallery() {
        // The size has to be in the configuration before the launch.
        config.device.screenSize = {1024, 768};
        LaunchToLobby();
    }

    // Hides the Look of the base class, so the call to it needs the class name; without it the
    // method would call itself without end.
    void Look(std::string_view name) {
        Do("run 0.6");
        GameTest::Look(fmt::format("popup_{}", name));
        // Turns screen pixels into canvas units, so the limit below does not depend on the size of
        // the display.
        const float pixelsPerUnit = Device.screenSize.y / Canvas::kReferenceSize.y;
        for (const Canvases::Control& control : Canvases::ReachableControls()) {
            const Vec2 size = control.node->Get<RectTransform>()->ScreenRect().Size() / pixelsPerUnit;
            // The shorter side decides: a button of 200 by 60 would fail.
            EXPECT_GE(std::min(size.x, size.y), 63.5f) << name << ": " << control.node->name << " is too small to tap";
        }
    }

    void LookAt(UIBase& popup, std::string_view name) {
        popup.Show();
        Look(name);
        // Hidden again, so that it does not cover the next one.
        popup.Hide();
    }
};

TEST_F(PopUpGallery, EveryPopUpAndEveryServicesSheetCanBeReadAndClosed) {
    Core::UI->SetState(UIState::Loading);
    Look("loading");
    Core::UI->SetState(UIState::Lobby);
    Do("dismiss 3");

    LookAt(*Core::UI->quit, "quit");
    LookAt(*Core::UI->noMoney, "no_coins");
    const auto noEnergy = std::ranges::find(Core::UI->Screens(), "UINoEnergy", [](auto* s) { return s->node->name; });
    // Stops the test here if the screen is missing, since the next line dereferences the iterator.
    ASSERT_NE(noEnergy, Core::UI->Screens().end());
    LookAt(**noEnergy, "no_energy");
    for (const int pack : {1, 2, 3}) {
        Core::UI->noMoneyHard->Show(pack);
        Look(fmt::format("no_gems{}", pack));
        Tap("UINoMoneyHard/btnClose");
    }
    Core::UI->confirm->Confirm(
        Translate("leave_game_confirm"), [] {}, [] {});
    Look("confirm");
    Tap("UIPopupConfirm/btnNo");

    // With a silent ad service the waiting screen stays up long enough to be looked at. The
    // service is set to answer again before the second request, which brings the ad itself.
    Do("service ads silent");
    Core::UI->loadingAds->ShowAds(AdsPlacement::rewarded, "portal", [] {});
    Look("ad_waiting");
    Tap("UIAdsLoading/closeBtn");
    Do("service ads ok\nrun 1");
    Core::UI->loadingAds->ShowAds(AdsPlacement::rewarded, "portal", [] {});
    Do("until buttons Ad/close 2");
    Look("ad");
    Tap("Ad/close");

    // The store knows the product by its platform id, not by the name used in the game data.
    Core::Store->Buy(Core::GameData->GetAppStoreProductById("gems1")->PlatformStoreId());
    Do("until buttons Store/cancel 2");
    Look("store");
    Tap("Store/cancel");

    Olvi::UserConsentManager::Instance().ShowGdprScreen(true);
    Do("until buttons Consent/decline 2");
    Look("consent");
    Tap("Consent/decline");
    Do("run 0.5");
    EXPECT_FALSE(Olvi::UserConsentManager::Instance().GdprConsent());
    // The lobby can be reached again, so the consent sheet has left nothing on top of it.
    EXPECT_THAT(Do("buttons")["buttons"], testing::Contains("UILobby/btnPlay"));
}

}  // namespace
}  // namespace Zorvane
