/*
 * Takes a picture of each lobby screen in one long walk, repeated for three display sizes. The
 * walk starts on a new profile, then fills it with progress and goes on through worlds, quests,
 * ranks, spells, shop, miner, daily bonus, settings and developer tools. The order matters,
 * because each visit taps a button of the screen before it, and later pictures build on the
 * profile changes made on the way.
 */
#include "engine/system/device_settings.h"
#include "platform/embedded/database.h"
#include "services/leaderboards_manager.h"
#include "support/lobby_journey.h"
#include "ui/lobby/home/ui_lobby.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

// Walks through the lobby's screens by taps, on displays from 4:3 to 21:9.
class LobbyGalleryTest : public LobbyJourney, public testing::WithParamInterface<Vec2> {
protected:
    void SetUp() override {
        // The size is set before the launch, so the game starts on the display under test.
        config.device.screenSize = GetParam();
        LaunchToLobby();
    }

    // Writes progress directly into the profile, which is why it ends by announcing the change
    // itself.
    static void PlayForSomeDays() {
        Balance().Level = 6;
        Balance().Exp = 150;
        Balance().SoftMoney = 124'580;
        Balance().HardMoney = 1340;
        Balance().Key1 = 2;
        Player().Stats().Chest1Opened = 3;
        for (const ArenaData& arena : Catalogue().Worlds.GetWorld(1)->arenas) Player().CompleteArana(arena.id);
        Player().CompleteArana(Catalogue().Worlds.GetWorld(2)->arenas.front().id);
        Balance().TrophyRoadLastFreeRewardTaken = 3;
        // The second value runs 0, 4, 8, 12, 16 and starts again, so the book shows spells at
        // different stages. The catalogue must hold at least 13 spells.
        for (int i = 0; i < 13; ++i)
            Balance().SpellBook.entries.push_back({Catalogue().Spells.all[i].stringId, i % 5 * 4});
        QuestsProgress& pack = Player().QuestsProgress();
        // The divisor is 1 for the first three quests, then 2, 3 and so on: quests 0 to 2 reach
        // their target and quest 3 gets half of it. With 0 and 1 taken below, quest 2 is left
        // finished but unclaimed.
        for (int i = 0; i < pack.questsNumber(); ++i)
            pack.SetNumber(i, pack.GetQuest(i)->targetNumber / std::max(1, i - 1));
        pack.SetTaken(0, true);
        pack.SetTaken(1, true);
        Player().CallOnChanged(PlayerDataField::Balance);
    }

    // Players from far away, who have done a little better than this one on every board.
    void AddRivals() {
        Platform::Database backend(data.path / "backend.sqlite");
        const std::pair<std::string, std::string> rivals[] = {
            {"Maximiliane Featherstone", "DE"}, {"星の魔法使い", "JP"}, {"Zé", "BR"}};
        // The lead grows to 3, 6 and 9 points, so the last rival listed ranks first and the player
        // comes fourth.
        int64_t id = 100, lead = 0;
        for (const auto& [name, country] : rivals) {
            backend.Run("INSERT INTO accounts VALUES (?, ?, ?, ?, 0)", {++id, name, name, country});
            backend.Run("INSERT INTO scores SELECT ?, board, period, value + ? FROM scores WHERE account = 1",
                        {id, lead += 3});
        }
    }

    void Look(std::string_view name, float after = 1) {
        Do(fmt::format("run {}", after));
        GameTest::Look(fmt::format("lobby_{}_{}", GetParam().x, name));
    }

    void Visit(std::string_view button, std::string_view name) {
        Tap(button);
        Look(name);
    }
};

TEST_P(LobbyGalleryTest, EveryScreenIsReachedByTapsAndNoTextIsClippedInAnyLanguage) {
    Look("new");
    PlayForSomeDays();
    Visit("UILobby/btnPlay", "worlds");
    Visit("UIGameWorlds/btnTrophy", "trophy_road");
    GoBack();
    Look("home");
    Visit("UILobby/btnQuests", "quests");
    GoBack();
    Visit("UILobby/btnLeaderboards", "ranks");
    GoBack();
    // The player's own scores must have arrived before AddRivals, which copies them; with none
    // there it would insert no scores.
    Core::Leaderboards->UpdateBattleStatistics(7);
    Tap("UILobby/btnLeaderboards");
    Do("until texts #1 3");
    AddRivals();
    Visit("UILeaderboards/totalBtn", "ranks_filled");
    GoBack();
    Visit("UILobby/btnSpellbook", "spell_book");
    Visit("UISpellBook/fireball", "spell");
    Do("back");
    Visit("UISpellBook/stone_shot", "spell_reward");
    Do("back");
    GoBack();

    Do("run 0.2");  // the lobby looks for an offer to open a frame after it is shown
    // Three games played bring the offers into the shop; the count goes back to 0 so that the
    // later picture shows the shop without them.
    Player().Stats().GamesPlayed = 3;
    Visit("UILobby/btnShop", "shop_offers");
    Player().Stats().GamesPlayed = 0;
    GoBack();
    Visit("UIMoneyButtons/btnBankHard", "shop_gems");
    GoBack();
    Visit("UIMoneyButtons/btnBankSoft", "shop_coins");
    GoBack();
    Visit("UILobby/btnShop", "shop");
    Visit("UIBank/chest1", "chest");
    Tap("UIOpenCase/openBtn");
    Look("chest_open", 1.5f);
    Tap("UIOpenCase/okBtn");
    GoBack();

    Visit("UILobby/minerBtn", "miner_offer");
    // The miner is granted directly instead of bought, and the clock then moves 30000 seconds, or
    // 8 hours 20 minutes, so that it has time to show for.
    Reward{RewardType::Miner}.Take(false);
    Do("clock 30000");
    Look("miner", 1.5f);
    Do("back");

    // These values are in place before the lobby is shown again, since that showing opens the
    // daily bonus.
    DeviceSettings::SetInt("triggeredAfter3Level", 1);
    Player().Stats().GamesPlayed = 2;
    Player().Timers().dailyRewardsTaken = 2;
    Core::UI->SetState(UIState::Lobby);
    Look("daily");
    Tap("UIDailyBonus/collectBtn");
    Tap("UIRewardPopup/okBtn");
    Look("daily_next", 1.2f);
    for (UIBase* screen : Core::UI->Screens()) screen->Hide();
    Core::UI->SetState(UIState::Lobby);

    Visit("UIMoneyButtons/btnSettings", "settings");
    Tap("UISettings/btnBack");
    OpenDeveloperPanel();
    Look("developer");
    Visit("UISettings/modes", "modes");
    Visit("UIGameModes/btnBossFight", "boss_fight");
    GoBack();
    for (const char* tool : {"rating", "notice", "disconnected", "update", "connecting", "friends", "vip"}) {
        OpenDeveloperPanel();
        Visit(fmt::format("UISettings/{}", tool), tool);
        // Setting the state leaves any tool's panel the same way, whatever buttons it has.
        Core::UI->SetState(UIState::Lobby);
    }
    Core::UI->lobby->SetTutorialOverlayEquip();
    Look("equip_tutorial");
}

// The sizes are 16:9, 4:3 and 21:9. Their widths must differ, because the width names both the
// test and its pictures.
INSTANTIATE_TEST_SUITE_P(Displays, LobbyGalleryTest, testing::Values(Vec2(1280, 720), Vec2(1024, 768), Vec2(1680, 720)),
                         [](const auto& info) { return fmt::format("Wide{}", info.param.x); });

}  // namespace
}  // namespace Zorvane
