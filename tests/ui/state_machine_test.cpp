/*
 * Drives the lobby and match interface through its states and checks which screens, which hero and
 * which next state come out. Enter sets a state and lets a tenth of a second run; Frame then sums
 * up what is on view as one string that a test can compare. The back key is sent as a scripted
 * command, and each press is followed by its own short run before anything is checked. Core::UI is
 * shared by all steps of a test, so a state or pop-up left by one step is the starting point of
 * the next.
 */
#include "core/core.h"
#include "engine/base/parse.h"
#include "engine/scene/scene.h"
#include "support/lobby_test.h"
#include "ui/lobby/equipment/ui_equip_item.h"
#include "ui/lobby/equipment/ui_equip_upgrade.h"
#include "ui/lobby/home/ui_settings.h"
#include "ui/lobby/progress/ui_quests.h"
#include "ui/lobby/shop/ui_open_case.h"
#include "ui/match/ui_choose_perk.h"
#include "ui/match/ui_confirm_game_bonus_ads.h"
#include "ui/match/ui_game_menu.h"
#include "ui/popups/ui_ads_loading.h"
#include "ui/popups/ui_popup_quit.h"
#include "ui/ui_base.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

using enum UIState;

// The screens that the state decides, and the hero on the lobby's stage, as "UILobby UIPlayerLevel hero".
class StateMachine : public LobbyTest {
protected:
    // Names come out in the order of the list below with the hero last, whatever order the screens
    // opened in, so expected strings must keep that order. Nothing on view gives an empty string,
    // as for Disconnected.
    static std::string Frame() {
        static constexpr std::string_view kDecided[] = {
            "UILoader",    "UIGame",        "UILobby",       "UIBank",         "UILeaderboards", "UIQuests",
            "UISettings",  "UIGameMenu",    "UISkins",       "UIGameWorlds",   "UISlotEquip",    "UITrophyRoad",
            "UISpellBook", "UISkinsPortal", "UIPlayerLevel", "UIMoneyButtons", "UIBack"};
        std::vector<std::string> shown;
        for (const std::string_view name : kDecided) {
            // A screen that is not among Screens() is left out just like a closed one; a misspelt
            // name here would read as a screen that never shows.
            const auto screen =
                std::ranges::find(Core::UI->Screens(), name, [](const UIBase* s) { return s->node->name; });
            if (screen != Core::UI->Screens().end() && (*screen)->Active()) shown.emplace_back(name);
        }
        if (Hero() && Hero()->IsActive()) shown.emplace_back("hero");
        return fmt::to_string(fmt::join(shown, " "));
    }

    // Null when there is no root called Stage, which Frame takes as no hero. The lookup is
    // repeated on each call, so no pointer outlives a change of scene.
    static Node* Hero() {
        for (Node* root : Scene::Roots()) {
            if (root->name == "Stage") return root->Find("playerSpawn");
        }
        return nullptr;
    }

    void Enter(UIState state) {
        Core::UI->SetState(state);
        Do("run 0.1");
    }
};

// The table is walked without a reset in between, so each row also checks that the screens of the
// row before have closed. Moving a row changes which transitions are tested. Player needs its
// UIState prefix because the bare name would find the fixture's Player().
TEST_F(StateMachine, EachStateShowsItsScreensItsBarItsBackButtonAndTheHero) {
    const std::pair<UIState, std::string_view> frames[] = {
        {Loading, "UILoader"},
        {Lobby, "UILobby UIPlayerLevel UIMoneyButtons hero"},
        {BankSoft, "UIBank UIMoneyButtons UIBack hero"},
        {BankHard, "UIBank UIMoneyButtons UIBack hero"},
        {Leaderboards, "UILeaderboards UIBack"},
        {UIState::Player, "UIBack"},
        {Quests, "UIQuests UIMoneyButtons UIBack"},
        {UIState::Settings, "UISettings UIBack"},
        {Disconnected, ""},
        {ConnectingToGame, "UIBack"},
        {UIState::GameSettings, "UISettings UIBack"},
        {BankFreeItems, "UIBank UIMoneyButtons UIBack hero"},
        {GameModes, "UIBack"},
        {Weapons, "UIMoneyButtons UIBack hero"},
        {Skins, "UISkins UIMoneyButtons UIBack hero"},
        {Info, "UIBack"},
        {BossFightMenu, "UIBack"},
        {GameWorlds, "UIGameWorlds UIMoneyButtons UIBack"},
        {Equip, "UISlotEquip UIMoneyButtons UIBack hero"},
        {BankEnergy, "UIBank UIMoneyButtons UIBack hero"},
        {Bank, "UIBank UIMoneyButtons UIBack hero"},
        {TrophyRoad, "UITrophyRoad UIMoneyButtons UIBack"},
        {Spellbook, "UISpellBook UIMoneyButtons UIBack"},
        {Portal, "UISkinsPortal UIMoneyButtons UIBack"},
        {Game, "UIGame"},
        {GameMenu, "UIGame UIGameMenu"},
    };
    for (const auto& [state, expected] : frames) {
        Enter(state);
        EXPECT_EQ(Frame(), expected) << EnumName(state);
    }
}

TEST_F(StateMachine, RewardsWithoutAnArenaToRewardLeadToTheLobby) {
    // Opened beforehand, so that the last check proves the redirect to the lobby closes it.
    Core::UI->choosePerk->Show();
    Enter(GameRewards);
    EXPECT_EQ(Core::UI->state(), Lobby);
    EXPECT_EQ(Frame(), "UILobby UIPlayerLevel UIMoneyButtons hero");
    EXPECT_FALSE(Core::UI->choosePerk->Active());
}

TEST_F(StateMachine, TheBackKeyClosesTheSettingsFirstThenAsksTheStateWhereToGo) {
    // Pairs of the state left and the state reached. GameMenu and Info lead to themselves: there
    // the second press must change nothing.
    const std::pair<UIState, UIState> fallbacks[] = {
        {Portal, Skins},      {Skins, Lobby},         {Spellbook, Lobby},  {UIState::GameSettings, GameMenu},
        {GameMenu, GameMenu}, {Info, Info},           {Quests, Lobby},     {BankHard, Lobby},
        {GameModes, Lobby},   {BossFightMenu, Lobby}, {TrophyRoad, Lobby}, {GameWorlds, Lobby},
    };
    for (const auto& [from, to] : fallbacks) {
        SCOPED_TRACE(EnumName(from));
        Enter(from);
        // Opens the settings over the state without entering another. From Portal, the first press
        // closes them and the state is still Portal; the second leads to Skins.
        Core::UI->settings->Show();
        Do("back\nrun 0.1");
        EXPECT_FALSE(Core::UI->settings->Active());
        EXPECT_EQ(Core::UI->state(), from);
        Do("back\nrun 0.1");
        EXPECT_EQ(Core::UI->state(), to);
    }
}

TEST_F(StateMachine, InTheLobbyAndInAMatchTheBackKeyTogglesAPopUpWithoutChangingTheState) {
    // Takes the state that must survive the press and returns whether the quit pop-up and the game
    // menu are open, in that order.
    const auto pressBack = [&](UIState in) {
        Do("back\nrun 0.1");
        EXPECT_EQ(Core::UI->state(), in);
        return std::pair(Core::UI->quit->Active(), Core::UI->gameMenu->Active());
    };
    Enter(Lobby);
    EXPECT_EQ(pressBack(Lobby), std::pair(true, false));
    EXPECT_EQ(pressBack(Lobby), std::pair(false, false));

    Enter(Game);
    EXPECT_EQ(pressBack(Game), std::pair(false, true));
    EXPECT_EQ(pressBack(Game), std::pair(false, false));

    // With this flag set, the same key in the same state brings up the quit pop-up instead of the
    // game menu.
    Core::FirstLaunch = true;  // the tutorial has no menu to leave by
    EXPECT_EQ(pressBack(Game), std::pair(true, false));
    EXPECT_EQ(pressBack(Game), std::pair(false, false));
    // The flag belongs to Core and not to the fixture, so it is put back before the lobby is
    // entered again.
    Core::FirstLaunch = false;
    Enter(Lobby);
}

TEST_F(StateMachine, TheJoystickRestsWhileAnAdIsAwaitedABonusIsOfferedOrTheMenuIsOpen) {
    Enter(Game);
    EXPECT_TRUE(Core::UI->GameInputAvailable());
    // The list's type is spelled out because the pop-ups are pointers to different classes, from
    // which no common element type would be deduced.
    for (UIBase* popup :
         std::initializer_list<UIBase*>{Core::UI->loadingAds, Core::UI->confirmGameBonusAds, Core::UI->gameMenu}) {
        popup->Show();
        EXPECT_FALSE(Core::UI->GameInputAvailable()) << popup->node->name;
        // Hidden again before the next one opens, so that each refusal has a single cause.
        popup->Hide();
    }
    EXPECT_TRUE(Core::UI->GameInputAvailable());
    Enter(Lobby);
}

TEST_F(StateMachine, LeavingTheEquipmentClosesTheItemsInfoAndItsUpgrade) {
    const PlayerEquipmentItem& item = Player().Equipment().itemsData.at(0);
    Enter(Equip);
    Core::UI->equipItem->Show(item, true);
    // Entering the state that is already set must not count as leaving it, so the item's info
    // stays open.
    Enter(Equip);
    EXPECT_TRUE(Core::UI->equipItem->Active()) << "staying is no leaving";
    Core::UI->equipUpgrade->Show(item);
    Enter(Bank);
    EXPECT_FALSE(Core::UI->equipItem->Active());
    EXPECT_FALSE(Core::UI->equipUpgrade->Active());
}

TEST_F(StateMachine, WhileAChestIsOpenedTheBackKeyLeavesNothing) {
    Enter(Quests);
    // The qualified call runs the base's Show, whatever the case screen declares under that name,
    // so the screen is up without a chest to open. Hide is called the same way below.
    Core::UI->openCase->UIBase::Show();
    Do("back\nrun 0.1");
    EXPECT_EQ(Core::UI->state(), Quests);
    EXPECT_TRUE(Core::UI->quests->Active());
    Core::UI->openCase->UIBase::Hide();
    Do("back\nrun 0.1");
    EXPECT_EQ(Core::UI->state(), Lobby);
}

}  // namespace
}  // namespace Zorvane
