/*
 * Plays the lobby through taps and scripted commands, then checks what they did to the profile,
 * the stored settings, the loaded scene and the widgets. State is often written straight into the
 * profile first, so that a test starts at the step it is about. Tests of what is kept launch to
 * the lobby a second time and read the values after that. The rest follow a flow across screens: a
 * leaderboard that fails and recovers, the chest tutorial, and the start and end of a match in
 * each mode.
 */
#include "core/local_settings.h"
#include "core/localization.h"
#include "engine/canvas/image.h"
#include "engine/scene/scene.h"
#include "match/game_core.h"
#include "platform/embedded/database.h"
#include "services/leaderboards_manager.h"
#include "support/lobby_journey.h"
#include "ui/lobby/equipment/equip_tutorial.h"
#include "ui/lobby/home/ui_lobby.h"
#include "ui/widgets/leaderboard_item.h"

namespace Zorvane {
namespace {

using Home = LobbyJourney;

TEST_F(Home, TheNicknameIsEditedButNotBelowThreeCharacters) {
    // The field still holds the earlier name, so 24 backspaces empty it first; a name longer than
    // that would leave its beginning in front of the new one.
    const auto rename = [&](std::string_view name) {
        Tap("UIPlayerLevel/nickNameField");
        for (int i = 0; i < 24; ++i) Do("key Backspace");
        Do(fmt::format("type {}\nkey Enter", name));
    };
    // Of the three names only the first may stick. The last is three characters as typed but two
    // without the control character, so it tests that the length is taken after cleaning.
    rename("Ada");
    rename("Al");
    rename("Al\x7f");  // a control character, which no name holds, and no launch may then find
    EXPECT_TRUE(Reads("Ada"));
    LaunchToLobby();
    EXPECT_EQ(Player().PlayerName, "Ada");
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

TEST_F(Home, SettingsAreKept) {
    Tap("UIMoneyButtons/btnSettings");
    Tap("UISettings/musicToggle/toggle");
    Tap("UISettings/Thai");
    Do("back");
    EXPECT_FALSE(IsShown("UISettings"));
    LaunchToLobby();
    // Only the music was switched off, so the sound still being on shows that the two settings are
    // stored apart.
    EXPECT_FALSE(Core::LocalSettings->Music());
    EXPECT_TRUE(Core::LocalSettings->Sound());
    EXPECT_EQ(Core::Localization->CurrentLang(), Localization::Thai);
}

TEST_F(Home, TheResetLeadsToAFreshFirstLaunch) {
    // Hard money, level and a won arena are set beforehand, because on an untouched profile the
    // checks below would pass without any reset.
    Player().AddMoney(MoneyType::Hard, 5000, "test", "test");
    Balance().Level = 5;
    Player().CompleteArana(Catalogue().Worlds.GetWorld(1)->arenas.front().id);
    OpenDeveloperPanel();
    Tap("UISettings/resetButton");
    Do("until scene First 5\nuntil scene TutorialScene 15");
    EXPECT_TRUE(Core::FirstLaunch);
    EXPECT_LT(Balance().HardMoney, 5000);
    EXPECT_EQ(Balance().Level, 0);
    EXPECT_TRUE(Balance().completeAranas.empty());
}

TEST_F(Home, LeaderboardsTrustNeitherNamesNorCountriesAndCanBeRetried) {
    // The rivals' scores are copied from account 1, so the player's own score has to be on the
    // board, seen as place #1, before the rows are inserted.
    Core::Leaderboards->UpdateBattleStatistics(7);
    Tap("UILobby/btnLeaderboards");
    Do("until texts #1 3");

    Platform::Database backend(data.path / "backend.sqlite");
    const std::pair<std::string, std::string> rivals[] = {{"<color=#f00>Red</color>", "DE"}, {"Sly", "../coin"}};
    int64_t id = 100;
    for (const auto& [name, country] : rivals) {
        backend.Run("INSERT INTO accounts VALUES (?, ?, ?, ?, 0)", {++id, name, name, country});
        // Two points more on each board put both rivals ahead, which makes the player third. The
        // rivals tie, so the row checks below also expect account 101 to be listed before 102.
        backend.Run("INSERT INTO scores SELECT ?, board, period, value + 2 FROM scores WHERE account = 1", {id});
    }
    // The service fails before the tab is tapped, so this load ends at the retry button; it works
    // again before that button is used.
    Do("service backend fail");
    Tap("UILeaderboards/totalBtn");
    Do("until buttons UILeaderboards/retryLoading 3\nrun 0.5\nservice backend ok");
    EXPECT_FALSE(log.TakeErrors().empty());
    Tap("UILeaderboards/retryLoading");
    Do("until texts #3 3");
    Shot("lobby_ranks_filled");

    EXPECT_TRUE(Reads(rivals[0].first));
    const std::vector<LeaderboardItem*> rows = Scene::FindAll<LeaderboardItem>();
    ASSERT_EQ(rows.size(), 3u);
    // The country DE is looked up as the lower-case flag de, while the path given as a country
    // leaves its row without a flag.
    EXPECT_EQ(rows[0]->countyImage->sprite, Sprite::Named("CountriesFlags/de"));
    EXPECT_FALSE(rows[1]->countyImage->IsRunning());
    EXPECT_TRUE(rows[2]->bgMineImage->IsRunning());
}

TEST_F(Home, TheFirstChestIsTaughtOneButtonAtATime) {
    // The whole list is compared, so a second button that can be tapped fails the test as surely
    // as a missing one.
    const auto buttons = [&] { return Do("run 0.5\nbuttons")["buttons"]; };
    Balance().Key1 = 1;
    Core::UI->EquipTutorial->TriggerLobbyAfterGameResult();
    EXPECT_FALSE(CanTap("UILobby/btnPlay"));
    Tap("UILobby/btnShop");
    EXPECT_EQ(buttons(), nlohmann::json({"UIBank/chest1"}));
    Shot("lobby_chest_tutorial");
    Tap("UIBank/chest1");
    EXPECT_EQ(buttons(), nlohmann::json({"UIOpenCase/openBtn"}));
    Tap("UIOpenCase/openBtn");
    Tap("UIOpenCase/okBtn");
    GoBack();
    EXPECT_FALSE(CanTap("UILobby/btnShop"));
    Tap("UILobby/weaponItem");
    EXPECT_EQ(Core::UI->state(), UIState::Equip);
}

TEST_F(Home, TheDeveloperPanelOpensTheResultsAndJumpsIntoAnArena) {
    OpenDeveloperPanel();
    Tap("UISettings/results");
    EXPECT_TRUE(IsShown("UIGameResults"));
    Core::UI->SetState(UIState::Lobby);
    OpenDeveloperPanel();
    Tap("UISettings/arena");
    Do("until scene World3_Arena0 3\nuntil uiState Game 5");
}

TEST_F(Home, AStartDuringAPendingStartIsIgnored) {
    int loads = 0;
    // The callback refers to a local counter, so Quit is called below while that counter still
    // exists.
    Scene::onLoaded.Subscribe(Core::UI, [&loads] { ++loads; });
    Tap("UILobby/btnQuests");
    // The double tap and the silent start during loading make three requests in all, and exactly
    // one may load a scene. The two extra seconds give a late second load time to be counted.
    TapTwice("UIQuests/quest0/goBtn");
    Do("until uiState Loading 1");
    Core::UI->lobby->StartTheGameSilent();
    Do("until uiState Game 5\nrun 2");
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(Core::UI->lobby->IsStartPending());
    Quit();
}

TEST_F(Home, EachModeStartsAndLeadsBackToTheLobby) {
    Balance().Level = Catalogue().Gameplay.battleRoyaleModeUnlockLevel;
    const std::pair<GameMode, std::vector<const char*>> ways[] = {
        {GameMode::IO, {"UIGameModes/btnIO"}},
        {GameMode::BattleRoyale, {"UIGameModes/btnBattleRoyale"}},
        {GameMode::BossFight, {"UIGameModes/btnBossFight", "UIBossFightMenu/btnPlay"}},
        {GameMode::Arena, {"UIGameModes/btnCampaign", "UIGameWorlds/world1"}},
    };
    for (const auto& [mode, taps] : ways) {
        SCOPED_TRACE(EnumName(mode));
        OpenDeveloperPanel();
        Tap("UISettings/modes");
        for (const char* button : taps) Tap(button);
        Do("until match.state Game 30\nrun 1");
        EXPECT_EQ(GameCore::LastModeType(), mode);

        // The player gives up, and taps through whatever comes up on the way out.
        const char* const wayOut[] = {"UIPopupConfirm/btnYes", "UIGameMenu/btnQuit",      "UIGame/menuButton",
                                      "UIRewardPopup/okBtn",   "UILevelUp/okButton",      "UIGameRewardsArena/btnHome",
                                      "UIHeroOffer/btnClose",  "UIDailyBonus/collectBtn", "UIDailyBonus/closeBtn"};
        // Each turn taps the first button of the list that can be tapped, then waits half a
        // second, so the waits add up to at most 40 seconds. The confirmation stands before the
        // quit button, and that before the menu button, so the innermost step is answered first.
        for (int turn = 0; turn < 80 && !CanTap("UILobby/btnPlay"); ++turn) {
            const auto next = std::ranges::find_if(wayOut, [&](const char* button) { return CanTap(button); });
            if (next != std::end(wayOut)) Tap(*next);
            Do("run 0.5");
        }
        // The next mode starts from the lobby, so the test stops here if the way back was not
        // found, and prints the buttons that were on offer.
        ASSERT_TRUE(CanTap("UILobby/btnPlay")) << Do("buttons");
    }
}

}  // namespace
}  // namespace Zorvane
