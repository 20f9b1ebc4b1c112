/*
 * Launches the whole game and checks the services that Core shares out: pools of copies, delayed
 * actions, languages, saving, reset and restart. The tests steer the game with short scripts
 * passed to Do, and many cross a scene load or a second launch to see what survives it. Whether a
 * save has happened is judged by comparing the stored profile's bytes before and after. The tests
 * of put-off saves use the match fixture, since a running match holds saves back.
 */
#include <set>

#include "core/global_events.h"
#include "core/local_settings.h"
#include "core/localization.h"
#include "core/pool_controller.h"
#include "core/scenes_loader.h"
#include "engine/canvas/paragraph.h"
#include "engine/scene/scene.h"
#include "engine/system/device_settings.h"
#include "profile/player_data.h"
#include "support/match_test.h"

namespace Zorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Hub = GameTest;
using SaveDebounce = MatchTest;

// The co_return makes this a coroutine although it waits for nothing. It keeps only the pointer,
// so the list must outlive the routine.
Routine Note(std::vector<std::string>* notes) {
    notes->push_back("routine");
    co_return;
}

TEST_F(Hub, APoolGrowsByOneAndNeverHandsOutADestroyedCopy) {
    content.Write("pebble.xml", "<Template><Node/></Template>");
    LaunchToLobby();
    Core::CreatePool(Template::Load("pebble"), 2);
    // A second pool of the same name is not made: the total below is 3, the first two copies and
    // one that was added on demand.
    Core::CreatePool(Template::Load("pebble"), 50);
    const PoolController& pool = *Scene::FindAll<PoolController>().back();

    // A Ref turns false when its node is destroyed, which the checks after the scene load rely on.
    const std::vector<Ref<Node>> copies{Core::GetFromPool("pebble"), Core::GetFromPool("pebble"),
                                        Core::GetFromPool("pebble")};
    Core::ReturnToPool(copies[0]);
    // Returned twice but counted once: one copy is free out of three. Counted twice, it could be
    // handed to two users.
    Core::ReturnToPool(copies[0]);
    EXPECT_EQ(pool.GetNumbers(), "1 / 3");
    EXPECT_EQ(Core::GetFromPool("pebble"), copies[0].Get());

    // Taken out of the pool's care, this copy goes down with the scene that holds its new parent.
    // The first one is also in use during the load, yet it survives.
    copies[1]->SetParent(Node::Create("scenery"));
    Core::LoadLobbyScene(nullptr);
    Do("run 0.5");
    EXPECT_TRUE(copies[0]);
    EXPECT_FALSE(copies[1]);
    EXPECT_TRUE(Core::GetFromPool("pebble")->IsActiveInHierarchy());
    EXPECT_EQ(pool.GetTotal(), 3);

    EXPECT_EQ(Core::GetFromPool("boulder!"), nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("there is no pool with the name boulder!"));
}

TEST_F(Hub, DelayedActionsKeepTheirTimesAcrossASceneLoad) {
    LaunchToLobby();
    std::vector<std::string> notes;
    Core::WaitBefore(0.6f, [&] { return Note(&notes); });
    Core::WaitBefore(0.5f, [&] { notes.push_back("late"); });
    Core::WaitFrameBefore(2, [&] { notes.push_back("frames"); });
    Core::WaitFrameBefore(0, [&] { notes.push_back("at once"); });
    // The comma runs the push first and then tells whether to go on. The first step makes two
    // notes, so it continues. By the second there is also the note from the frame wait, which
    // makes four, and it stops.
    Core::Iterate([&] { return notes.push_back("step"), notes.size() < 3; });
    Core::LoadLobbyScene(nullptr);
    Do("run 1");
    // A wait of 0 frames runs during the call itself, and the timed actions come in order of their
    // times, not of their requests.
    EXPECT_THAT(notes, ElementsAre("at once", "step", "frames", "step", "late", "routine"));
}

TEST_F(Hub, TheFirstLaunchFixesTheLanguageAndAMissingKeyStandsForItself) {
    config.device.locale = "zh_TW";
    LaunchToLobby();
    EXPECT_EQ(Core::Localization->CurrentLang(), Localization::ChineseT);

    config.device.locale = "de_DE";
    LaunchToLobby();
    // The language chosen at the first launch was kept, so the new locale changes nothing.
    EXPECT_EQ(Core::Localization->CurrentLang(), Localization::ChineseT);

    const std::string tags[] = {"one", "two"};
    // The key is unknown and comes back as the text, with its tags filled in. %tag2 must not be
    // taken for %tag followed by a 2, which would give "one2".
    EXPECT_EQ(Core::Localization->Get("%tag2, %tag", tags), "two, one");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Get key 1"), HasSubstr("not found value for key=")));
}

// What the language button does: each language of Han characters has a face of its own, and the others keep the
// Simplified Chinese one, which they had before there were several.
TEST_F(Hub, EachLanguageOfHanCharactersDrawsThemInAFaceOfItsOwn) {
    LaunchToLobby();
    // The language stays set after each call, so each paragraph is laid out under the one just
    // asked for.
    const auto hanFaceIn = [](Localization::PseudoLanguage language) {
        Core::Localization->SetLanguage(language);
        return Paragraph("直").glyphs.front().face;
    };
    const std::set<uint16_t> faces{hanFaceIn(Localization::Japanese), hanFaceIn(Localization::Korean),
                                   hanFaceIn(Localization::ChineseS), hanFaceIn(Localization::ChineseT)};
    EXPECT_EQ(faces.size(), 4u);
    EXPECT_EQ(hanFaceIn(Localization::German), hanFaceIn(Localization::ChineseS));
}

TEST_F(Hub, QuittingOrPausingWritesWhatWasNotYetSaved) {
    LaunchToLobby();
    // Changed directly, without a call that reports it, so only the end of the first game can have
    // written it.
    Core::Player->Stats().GamesPlayed = 7;
    LaunchToLobby();
    EXPECT_EQ(Core::Player->Stats().GamesPlayed, 7);

    const auto before = ReadFile(data.path / "zodidi");
    Core::Player->Stats().GamesPlayed = 8;
    Do("pause 1");
    EXPECT_NE(ReadFile(data.path / "zodidi"), before);
}

TEST_F(Hub, AResetStartsOverAndKeepsThePreferences) {
    LaunchToLobby();
    // Compared again after the reset, to show that no handler was left behind or added twice.
    const size_t handlers = GlobalEvents::onUpdateDelta.HandlerCount();
    Core::LocalSettings->SetMusic(false);
    // The gems come in three lots with time between them, so the reset finds earlier ones already
    // stored and the last still waiting for its save.
    Core::Player->AddMoney(MoneyType::Hard, 500, "test", "test");
    Do("run 1\nclock 180000");
    Core::Player->AddMoney(MoneyType::Hard, 500, "test", "test");
    Do("run 1");

    // Neither the save that is due nor the backend's copy may bring the gems back.
    Core::Player->AddMoney(MoneyType::Hard, 500, "test", "test");
    Core::Loader->LoadScene(ScenesLoader::ResetScene, nullptr);
    Do("until scene First 5\nuntil scene Preload 5");
    EXPECT_TRUE(Core::FirstLaunch);

    LaunchToLobby();
    // Any one of the lots would bring the balance to at least 500.
    EXPECT_LT(Core::Player->Balance().HardMoney, 500);
    EXPECT_FALSE(Core::LocalSettings->Music());
    EXPECT_EQ(GlobalEvents::onUpdateDelta.HandlerCount(), handlers);
}

TEST_F(Hub, StartingOverLeavesNothingOfTheEarlierHub) {
    LaunchToLobby();
    const size_t nodes = Node::Count();
    Core::Restart();
    // Waiting for the first scene comes first, because the lobby of the earlier hub could
    // otherwise satisfy the second wait at once.
    Do("until scene First 1\nuntil uiState Lobby 10\nrun 0.5");
    EXPECT_EQ(Node::Count(), nodes);
}

TEST_F(SaveDebounce, ChangesInQuickSuccessionCostOneSaveAndAMatchPutsItOff) {
    LaunchToLobby();
    Do("run 1");
    const auto stored = [&] { return ReadFile(data.path / "zodidi"); };
    const auto earn = [] { Core::Player->AddMoney(MoneyType::Soft, 1, "test", "test"); };

    auto before = stored();
    // The changes are 0.1 seconds apart and each puts the save off again, so a whole second passes
    // without one. The save comes within the 0.2 seconds after the loop.
    for (int change = 0; change < 10; ++change) {
        earn();
        Do("run 0.1");
        EXPECT_EQ(stored(), before) << "change " << change;
    }
    Do("run 0.2");
    EXPECT_NE(stored(), before);

    StartMode(GameMode::IO);
    before = stored();
    earn();
    Do("run 2");
    EXPECT_EQ(stored(), before);
    Core::LoadLobbyScene(nullptr);
    // The save that the match held back follows almost at once in the lobby.
    Do("until scene Lobby 5\nrun 0.1");
    EXPECT_NE(stored(), before);
}

TEST_F(SaveDebounce, QuittingInTheMiddleOfAMatchKeepsWhatItEarned) {
    StartMode(GameMode::IO);
    const int64_t coins = Core::Player->Balance().SoftMoney;
    Core::Player->AddMoney(MoneyType::Soft, 7, "test", "test");
    Core::Player->Stats().GamesPlayed += 100;  // recorded by nobody
    // Read after the 100 were added, so the last check expects them too: quitting stores the whole
    // profile, not just the reported change.
    const int64_t games = Core::Player->Stats().GamesPlayed;
    Do("run 1");
    Quit();

    LaunchToLobby();
    EXPECT_EQ(Core::Player->Balance().SoftMoney, coins + 7);
    EXPECT_EQ(Core::Player->Stats().GamesPlayed, games);
}

}  // namespace
}  // namespace Zorvane
