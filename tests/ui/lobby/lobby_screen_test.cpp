/*
 * Checks the rules by which the lobby and its neighbouring screens show marks, hands, offers and
 * effects. Most tests write a profile state, show the lobby again and look at which nodes are
 * active, because those parts are worked out at each showing. Others count particles right after a
 * change, move the clock, hold touches or press the back key. Many checks come in pairs that
 * differ in one value, so that a part which is simply on or off all the time fails one of them.
 */
#include "engine/animation/animation.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/system/device.h"
#include "engine/system/device_settings.h"
#include "profile/quests_manager.h"
#include "support/lobby_journey.h"
#include "ui/lobby/home/lobby_character_manager.h"
#include "ui/lobby/home/ui_lobby.h"
#include "ui/lobby/home/ui_money_buttons.h"
#include "ui/lobby/offers/ui_hero_upgrade_offer.h"
#include "ui/lobby/progress/ui_game_worlds.h"
#include "ui/lobby/progress/ui_quests.h"
#include "ui/lobby/progress/ui_trophy_road.h"

namespace Zorvane {
namespace {

using LobbyScreen = LobbyJourney;

// Counts as a new showing even when the lobby is already open, and the tests rely on that.
void ShowLobbyAgain() { Core::UI->SetState(UIState::Lobby); }
// Follows the path one name at a time from the screen's root. Each name must exist, as the result
// is used at once. A part under a hidden parent counts as off, even if it is switched on itself.
bool IsOn(const UIBase& screen, std::string_view path) {
    const Node* part = screen.node;
    for (const auto step : std::views::split(path, '/')) part = part->Find(std::string_view(step.begin(), step.end()));
    return part->IsActiveInHierarchy();
}

TEST_F(LobbyScreen, OnAFirstLaunchTheFreeGiftsWaitForTheSecondShowing) {
    // The first showing uses the flag up, so the second one has the gifts with nothing else
    // changed.
    Core::FirstLaunch = true;
    ShowLobbyAgain();
    EXPECT_FALSE(CanTap("UILobby/freeHard"));
    EXPECT_FALSE(CanTap("UILobby/instagramBtn"));
    ShowLobbyAgain();
    EXPECT_TRUE(CanTap("UILobby/freeHard"));
    EXPECT_TRUE(CanTap("UILobby/instagramBtn"));
}

TEST_F(LobbyScreen, TheShopHandGoesFirstAndTheMissionsHandComesFiveTimesInAll) {
    QuestsProgress& pack = Player().QuestsProgress();
    // A finished, unclaimed quest calls for the missions hand and a key for the shop hand. Both
    // are due here, and the shop hand wins.
    pack.SetNumber(0, pack.GetQuest(0)->targetNumber);
    Balance().Key1 = 1;
    const UILobby& lobby = *Core::UI->lobby;
    ShowLobbyAgain();
    EXPECT_TRUE(IsOn(lobby, "shopTutorialHand"));
    EXPECT_FALSE(IsOn(lobby, "missionsTutorialHand"));

    Balance().Key1 = 0;
    // Starting from 3, two showings raise the count to 4 and 5, and the third finds the limit
    // reached and leaves it at 5.
    DeviceSettings::SetInt("MissionHandShowTimes", 3);
    for (const bool shown : {true, true, false}) {
        ShowLobbyAgain();
        EXPECT_FALSE(IsOn(lobby, "shopTutorialHand"));
        EXPECT_EQ(IsOn(lobby, "missionsTutorialHand"), shown);
    }
    EXPECT_EQ(DeviceSettings::GetInt("MissionHandShowTimes"), 5);
}

TEST_F(LobbyScreen, TheQuestsMarkIsOnExactlyWhenTheQuestsScreenLightsAChest) {
    // One quest claimed for the stars under test, and one left to do for the rest of the pack.
    auto& catalogue = Catalogue().DailyQuestsData.QuestsDaily = {};
    catalogue.push_back({{1, QuestType::q_make_n_kills, 1}, 0, 1000, 0});
    catalogue.push_back({{2, QuestType::q_make_n_hits, 1}, 0, 1000, 200});
    QuestsProgress& pack = Player().QuestsProgress();
    pack.reset();
    pack.Add(1);
    pack.Add(2);
    Core::Quests->UpdateDailyQuests(pack);
    // Only the first quest is finished and claimed, so the pack's stars are exactly that quest's
    // points; the second one holds the rest of the 200.
    pack.SetNumber(0, 1);
    pack.SetTaken(0, true);

    const std::vector<std::vector<int>> takenChests = {{}, {0}, {0, 1}, {0, 1, 2}};
    for (int stars = 0; stars <= 200; ++stars) {
        // The reference leads into the live catalogue, so new points take effect without
        // rebuilding the pack.
        catalogue[0].progressPoints = stars;
        catalogue[1].progressPoints = 200 - stars;
        for (const std::vector<int>& taken : takenChests) {
            pack.takenCases = taken;
            Core::UI->SetState(UIState::Quests);
            int lit = 0;
            for (int chest = 0; chest < 3; ++chest) lit += IsOn(*Core::UI->quests, fmt::format("light{}", chest));
            // Chests are earned at 40, 120 and 200 stars. At 130 stars two are earned: with chest
            // 0 taken one is lit, and with all three taken the difference is -1, which is raised
            // to 0.
            const int earned = (stars >= 40) + (stars >= 120) + (stars >= 200);
            EXPECT_EQ(lit, std::max<int>(0, earned - std::ssize(taken))) << stars;
            // The lights are counted while the quests screen is open, because they would be
            // inactive once the lobby replaces it.
            ShowLobbyAgain();
            EXPECT_EQ(IsOn(*Core::UI->lobby, "attentionQuests"), lit > 0) << stars << " stars, taken " << taken.size();
        }
    }
}

TEST_F(LobbyScreen, TheQuestsMarkGoesOutWithItsPackWhileTheLobbyStaysOpen) {
    QuestsProgress& pack = Player().QuestsProgress();
    // With every quest claimed, the mark can no longer come from a quest waiting to be claimed,
    // but only from a chest that is due.
    for (int i = 0; i < pack.questsNumber(); ++i) {
        pack.SetNumber(i, pack.GetQuest(i)->targetNumber);
        pack.SetTaken(i, true);
    }
    ShowLobbyAgain();
    ASSERT_TRUE(pack.IsChestDue(0));
    EXPECT_TRUE(IsOn(*Core::UI->lobby, "attentionQuests"));

    // The clock stops 3 seconds before the pack ends. After 1.5 seconds the mark must still be on;
    // 4 more seconds pass the end by about 2.5, and the mark must go out without a new showing.
    const int64_t secondsLeft = QuestsManager::TicksUntilNextPack(pack) / Clock::kTicksPerSecond;
    Do(fmt::format("clock {}\nrun 1.5", secondsLeft - 3));
    EXPECT_TRUE(IsOn(*Core::UI->lobby, "attentionQuests"));
    Do("run 4");
    EXPECT_EQ(pack.Progress(), 0);
    EXPECT_FALSE(IsOn(*Core::UI->lobby, "attentionQuests"));
    EXPECT_EQ(Core::UI->state(), UIState::Lobby);
}

TEST_F(LobbyScreen, AnUpgradeIsOfferedOnceAfterTheFirstGameWithAHeroOfTheMiddleQualities) {
    const int hero = Player().CurrentSkin();
    const std::string gamesWithHero = fmt::format("hero_{}", hero);
    const std::pair<int, bool> levels[] = {{1, false}, {21, true}, {41, false}};  // q1, q3, q5
    for (const auto& [level, offered] : levels) {
        Player().Skins().entries = {{.id = hero, .level = level}};
        // The count is set to 1 again in each round, so the hero's level is all that decides about
        // the offer.
        DeviceSettings::SetInt(gamesWithHero, 1);
        ShowLobbyAgain();
        EXPECT_EQ(Core::UI->heroUpgradeOffer->Active(), offered) << level;
        if (!offered) continue;
        // Closing the offer asks for confirmation, and both are cleared away before the next
        // round.
        Tap("UIHeroUpgradeOffer/btnClose");
        Tap("UIPopupConfirm/btnYes");
    }
    ShowLobbyAgain();
    EXPECT_FALSE(Core::UI->heroUpgradeOffer->Active());
}

TEST_F(LobbyScreen, TheTrophyMarkCountsTheVipLaneOnlyWithVipAndAPastLeagueShowsItsRoadWon) {
    // Counts the arenas of all leagues, since the number of the last free reward taken runs on
    // through them. Set to the total, it leaves nothing in the free lane, and any reward still
    // open must belong to the VIP lane.
    int arenas = 0;
    for (const LeagueData& league : Catalogue().Worlds.leagues) {
        for (const WorldData& world : league.worlds) arenas += static_cast<int>(world.arenas.size());
    }
    Balance().currentLeague = 2;
    for (const WorldData& world : Catalogue().Worlds.leagues[2].worlds) {
        for (const ArenaData& arena : world.arenas) Balance().completeAranas.push_back(arena.id);
    }
    Balance().TrophyRoadLastFreeRewardTaken = arenas;
    EXPECT_FALSE(UITrophyRoad::HasNotTakenRewards());
    Balance().VipActive = true;
    EXPECT_TRUE(UITrophyRoad::HasNotTakenRewards());

    // The list of won arenas starts afresh in each league, but a league that is behind the player is won all the same.
    Balance().currentLeague = 1;
    Balance().completeAranas.clear();
    Tap("UILobby/btnTrophy");
    EXPECT_TRUE(IsOn(*Core::UI->trophyRoad, "league0/progressComplete"));
    EXPECT_FALSE(IsOn(*Core::UI->trophyRoad, "league1/progressComplete"));
}

TEST_F(LobbyScreen, AWonWorldIsDoneWithButInTheLastLeagueItIsPlayedAgain) {
    for (const ArenaData& arena : Catalogue().Worlds.GetWorld(1)->arenas) Balance().completeAranas.push_back(arena.id);
    // In the first league the tap starts nothing and the worlds stay open, so GoBack is needed. In
    // the last it starts a match, and the test waits for that to begin before it ends.
    for (const int league : {0, 2}) {
        Balance().currentLeague = league;
        Tap("UILobby/btnPlay");
        Tap("UIGameWorlds/world1");
        EXPECT_EQ(IsOn(*Core::UI->gameWorlds, "world1/complete"), league == 0);
        EXPECT_EQ(Core::UI->lobby->IsStartPending(), league == 2);
        if (league == 0) GoBack();
    }
    Do("until uiState Game 5");
}

TEST_F(LobbyScreen, TheMoneyBarOffersOnlyWhatTheStateAllows) {
    const UIMoneyButtons& bar = *Core::UI->moneyButtons;
    Tap("UILobby/btnPlay");
    for (const char* button : {"btnSettings", "btnBankSoft", "btnBankHard"}) EXPECT_FALSE(IsOn(bar, button)) << button;
    GoBack();
    // The bar is told of the state directly, which tests its answer without opening the rewards
    // screen.
    Core::UI->moneyButtons->onUIStateChanged(UIState::GameRewards);
    EXPECT_TRUE(IsOn(bar, "btnBankSoft"));
    EXPECT_FALSE(IsOn(bar, "btnBankHard"));
}

TEST_F(LobbyScreen, CoinsThatComeShowerAndGemsDoNot) {
    const Node& bar = *Core::UI->moneyButtons->node;
    const ParticleSystem& shower = *bar.Find("softMoneyParticles")->Get<ParticleSystem>();
    // Gems come first, while no coin shower can blur the count of zero. Both counts are read
    // before another frame runs, so no particle has had time to fade.
    Player().AddMoney(MoneyType::Hard, 10, "test", "test");
    EXPECT_EQ(shower.ParticleCount(), 0u);
    Player().AddMoney(MoneyType::Soft, 10, "test", "test");
    EXPECT_EQ(shower.ParticleCount(), 20u);
    EXPECT_TRUE(bar.Find("softMoneyAnimation")->Get<Animation>()->IsPlaying());
}

TEST_F(LobbyScreen, TheHeroOnTheStageChangesInACloudOnlyWhenAnotherHeroIsChosen) {
    const ParticleSystem& cloud =
        *Scene::Find<LobbyCharacterManager>()->node->Find("cloudsSkins")->Get<ParticleSystem>();
    // The second of running lets earlier particles die out. Every change is followed by the same
    // balance notice, so the cloud has to depend on the hero having changed and not on the notice.
    const auto cloudAfter = [&](const std::function<void()>& change) {
        Do("run 1");
        change();
        Player().CallOnChanged(PlayerDataField::Balance);
        return cloud.ParticleCount();
    };
    EXPECT_EQ(cloudAfter([] { Player().AddMoney(MoneyType::Soft, 10, "test", "test"); }), 0u);
    EXPECT_EQ(cloudAfter([] {
                  const PlayerEquipmentItem weapon =
                      Player().Equipment().AddWeapon(Core::WeaponsData->Weapons.at(1).id);
                  Player().Equipment().EquipItem(weapon, PlayerEquipSlotType::weapon);
              }),
              0u);
    EXPECT_EQ(cloudAfter([] { Player().SetCurrentSkin(Catalogue().Skins.at(1).id); }), 15u);
}

TEST_F(LobbyScreen, OnlyFiveFingersHeldOverTwoSecondsTurnTheDeveloperPanelOnAndOff) {
    Tap("UIMoneyButtons/btnSettings");
    // Each finger is a touch of its own, placed one step beside the last.
    const auto hold = [&](int fingers, std::string_view how) {
        for (int finger = 0; finger < fingers; ++finger) Do(fmt::format("touch {} {} {} 3", finger, how, 3 + finger));
    };
    // Four and six fingers lie on either side of five, and are held about twice as long as five
    // need.
    for (const int fingers : {4, 6}) {
        hold(fingers, "down");
        Do("run 4.5");
        hold(fingers, "up");
        EXPECT_FALSE(CanTap("UISettings/resetButton")) << fingers;
    }
    hold(5, "down");
    // The fingers stay down throughout: the panel appears within 2.5 seconds, and 2.1 seconds more
    // of the same hold turn it off again.
    Do("until buttons UISettings/resetButton 2.5\nrun 2.1");
    EXPECT_FALSE(CanTap("UISettings/resetButton"));
    hold(5, "up");
}

TEST_F(LobbyScreen, TheRatingPanelSendsTheChosenStarAndOnlyFiveLeadToTheStore) {
    // Stars are numbered from 0, so star 4 is the fifth. No star means closing the panel. The
    // address is cleared before the confirmation, so an earlier visit to the store cannot count
    // for this one.
    const auto rate = [&](std::optional<int> star) {
        OpenDeveloperPanel();
        Tap("UISettings/rating");
        if (!star) return Tap("UIRateUs/closeBtn");
        Tap(fmt::format("UIRateUs/star{}", *star));
        Device.addressToOpen.clear();
        Tap("UIRateUs/okBtn");
        EXPECT_EQ(Device.addressToOpen.empty(), *star != 4) << *star;
    };
    rate(2);
    rate(std::nullopt);
    EXPECT_NE(DeviceSettings::GetInt("rateusgood"), 1);
    rate(4);
    EXPECT_EQ(DeviceSettings::GetInt("rateusgood"), 1);

    Quit();
    std::vector<int> ratings;
    for (const auto& event : RecordedEvents("rate_us")) ratings.push_back(event.value("rate_result", -1));
    // Closing without a choice is recorded as 0, between the results for stars 2 and 4; an event
    // without a result would appear as -1.
    EXPECT_THAT(ratings, testing::ElementsAre(2, 0, 4));
}

TEST_F(LobbyScreen, TheBackKeyLeadsHomeFromEveryScreen) {
    Balance().SpellBook.entries.push_back({"fireball", Settings().spellsRewardsKills[1]});
    Balance().Key1 = 1;
    // The number is how many times back is pressed to reach the lobby. The trophy road opened from
    // the worlds takes one press, as the worlds are skipped, while a spell's card takes two, one
    // for the card and one for the book.
    const std::pair<std::vector<const char*>, int> ways[] = {
        {{"UILobby/btnPlay"}, 1},
        {{"UILobby/btnPlay", "UIGameWorlds/btnTrophy"}, 1},
        {{"UILobby/btnQuests"}, 1},
        {{"UILobby/btnSpellbook", "UISpellBook/fireball"}, 2},
        {{"UILobby/btnLeaderboards"}, 1},
        {{"UILobby/btnShop", "UIBank/chest1", "UIOpenCase/closeBtn"}, 1},
        {{"UIMoneyButtons/btnBankHard"}, 1},
        {{"UILobby/btnChangeHero"}, 1},
        {{"UILobby/btnPortal"}, 2},
        {{"UILobby/minerBtn"}, 1},
        {{"UIMoneyButtons/btnSettings"}, 1},
    };
    for (const auto& [taps, presses] : ways) {
        SCOPED_TRACE(taps.back());
        for (const char* button : taps) Tap(button);
        for (int press = 0; press < presses; ++press) {
            // The lobby must still be covered before each press, so a way that is shorter than its
            // number fails as well as one that is longer.
            EXPECT_FALSE(CanTap("UILobby/btnPlay")) << press;
            Do("back\nrun 0.5");
        }
        EXPECT_TRUE(CanTap("UILobby/btnPlay"));
    }

    // A chest that has been drawn is opened or closed by its own buttons.
    Tap("UILobby/btnShop");
    Tap("UIBank/chest1");
    Do("back\nrun 0.5");
    EXPECT_TRUE(CanTap("UIOpenCase/openBtn"));
}

}  // namespace
}  // namespace Zorvane
