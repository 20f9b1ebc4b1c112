/*
 * Tests what the game keeps on its backend, namely the profile's copy, the player's name and the
 * kills on the leaderboards, and then TimeManager's arithmetic. The backend tests change the
 * profile or the statistics, switch a service's health or move the clock, and let frames run
 * before they look, since uploads and answers take game time. Errors that a test provokes must be
 * taken from the log, or the fixture fails it.
 */
#include <limits>

#include "engine/system/clock.h"
#include "engine/system/device_settings.h"
#include "engine/system/log.h"
#include "platform/platform.h"
#include "profile/player_data.h"
#include "profile/profile_json.h"
#include "services/auth_manager.h"
#include "services/leaderboards_manager.h"
#include "services/time_manager.h"
#include "support/game_test.h"

namespace Zorvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class Backend : public GameTest {
protected:
    static void Earn(int gems) { Core::Player->AddMoney(MoneyType::Hard, gems, "test", "test"); }
    static int64_t Gems() { return Core::Player->Balance().HardMoney; }

    // 173000 seconds are 200 more than 48 hours, so the next change is uploaded. The run before it
    // lets a save begin that wait, which the clock then jumps over.
    void LetTwoDaysPass() { Do("run 1\nclock 173000"); }

    void LoseTheLocalFileAndRelaunch() {
        // Quitting writes the profile, so the file can go only afterwards. The launch then finds
        // the backend's copy alone.
        Quit();
        std::filesystem::remove(data.path / "zodidi");
        LaunchToLobby();
    }

    // Turns a loader's callback into a return value. The answer must come within the tenth of a
    // second run here, as the callback fills a local; without an answer the board is empty.
    Platform::Leaderboard Load(const LeaderboardsManager::Loader& loader) {
        Platform::Leaderboard board;
        loader([&](const Platform::Leaderboard& entries, int) { board = entries; }, [](auto, int) { FAIL(); });
        Do("run 0.1");
        return board;
    }
};

TEST_F(Backend, TheGameReachesTheLobbyAndSavesWhateverAServiceDoes) {
    LaunchToLobby();
    for (const char* service : {"ads", "store", "backend", "device"}) {
        for (const char* health : {"fail", "silent"}) {
            SCOPED_TRACE(fmt::format("{} {}", service, health));
            const int64_t gems = Gems();
            Launch();
            Do(fmt::format("service {} {}\nuntil uiState Lobby 15\nrun 1", service, health));
            EXPECT_EQ(Gems(), gems);

            const auto file = ReadFile(data.path / "zodidi");
            Earn(1);
            Do("run 0.5");
            EXPECT_NE(ReadFile(data.path / "zodidi"), file);
            EXPECT_THAT(log.TakeErrors(), testing::Each(testing::StartsWith("The backend")));
        }
    }
}

TEST_F(Backend, ANewInstallWaitsTwoDaysForItsFirstUploadAndAClockSetBackWaitsAgain) {
    std::vector<std::string> warnings;
    const Object listener;
    Log::onLine.Subscribe(&listener, [&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning && line.starts_with("Save data after")) warnings.emplace_back(line);
    });
    LaunchToLobby();
    Earn(1);
    Do("run 1");
    // The first save finds the full wait ahead. The next comes a moment later, and what is left,
    // just under 48 hours, is written as 47.
    EXPECT_THAT(warnings, ElementsAre("Save data after 48 hours", "Save data after 47 hours"));

    // The lobby draws a new pack of quests a moment after the clock passed the old one's time, and saves it.
    Do("clock 100000\nrun 1.5");
    // Drops what the quests' save logged. Of 172800 seconds 100000 are gone, and the 72800 left
    // make 20.2 hours, written as 20.
    warnings.clear();
    Earn(1);
    Do("run 1");
    EXPECT_THAT(warnings, ElementsAre("Save data after 20 hours"));

    Do("clock -200000");
    warnings.clear();
    Earn(1);
    Do("run 1");
    EXPECT_THAT(warnings, ElementsAre("Save data after 48 hours")) << "a stamp in the future counts from now";
}

TEST_F(Backend, ALostFileIsRestoredAsOfTheLastUpload) {
    LaunchToLobby();
    const int64_t start = Gems();
    const std::string name = Core::Player->PlayerName;
    Earn(10);
    LetTwoDaysPass();
    // The wait is over, so this change takes the 10 gems before it up as well, 30 in all. The 40
    // that follow stay in the file alone and are lost with it.
    Earn(20);
    Do("run 1");
    Earn(40);  // too soon for another upload
    Do("run 1");

    LoseTheLocalFileAndRelaunch();
    EXPECT_EQ(Gems(), start + 30);
    EXPECT_EQ(Core::Player->PlayerName, name);
}

TEST_F(Backend, AFailedUploadIsTriedAgainWithTheChangeMadeWhileItWasInFlight) {
    LaunchToLobby();
    const int64_t start = Gems();
    LetTwoDaysPass();
    // The weapon's upload gets no answer, and the gems are earned while it hangs. The six seconds
    // below leave time for it to fail and for another to carry both changes.
    Do("service backend silent");
    Core::Player->Equipment().AddWeapon(5);
    Do("run 1");
    Earn(10);
    Do("service backend ok\nrun 6");
    EXPECT_THAT(log.TakeErrors(), Not(IsEmpty()));

    LoseTheLocalFileAndRelaunch();
    EXPECT_EQ(Gems(), start + 10);
    EXPECT_TRUE(Core::Player->HasWeapon(5));
}

TEST_F(Backend, OnlyAStrictlyNewerCopyReplacesTheLocalProfile) {
    LaunchToLobby();
    Platform::Backend& backend = *Platform::Services.backend;
    // Puts a copy on the backend whose version is the device's plus versionsAhead, then
    // relaunches. 0 ahead is a tie, which the device wins; 1 ahead brings in the 777 gems and the
    // name.
    const auto relaunchWithCopy = [&](int versionsAhead) {
        PlayerBalance copy = Core::Player->Balance();
        copy.v += versionsAhead;
        copy.HardMoney = 777;
        backend.UpdateUserData(
            {{"Balance", ProfileJson::Write(copy)}, {"PlayerName", "Copy"}}, [] {}, nullptr);
        Do("run 0.1");
        EXPECT_EQ(Core::Player->Version() + versionsAhead, copy.v) << "the version that the file will hold";
        LaunchToLobby();
        return copy.v;
    };
    const int64_t gems = Gems();
    const std::string name = Core::Player->PlayerName;
    relaunchWithCopy(0);
    EXPECT_EQ(std::pair(Gems(), Core::Player->PlayerName), std::pair(gems, name));

    const int64_t taken = relaunchWithCopy(1);
    EXPECT_EQ(std::pair(Gems(), Core::Player->PlayerName), std::pair(int64_t{777}, std::string("Copy")));
    EXPECT_GT(Core::Player->Version(), taken);

    // Without a balance the copy has no version, so the device always wins.
    backend.RemoveUserData(
        {"Balance"}, [] {}, nullptr);
    backend.UpdateUserData(
        {{"PlayerName", "Other"}}, [] {}, nullptr);
    Do("run 0.1");
    LaunchToLobby();
    EXPECT_EQ(Core::Player->PlayerName, "Copy");
}

TEST_F(Backend, ADamagedCopyLeavesTheWholeProfileAlone) {
    LaunchToLobby();
    const int64_t gems = Gems();
    // The balance is readable and, at version 9999, new enough to win. The broken equipment beside
    // it must keep those 777 gems out too: a copy is taken whole or not at all.
    Platform::Services.backend->UpdateUserData(
        {{"Balance", R"({"v":9999,"hm":777})"}, {"Equipment", "{oops"}}, [] {}, nullptr);
    Do("run 0.1");

    LaunchToLobby();
    EXPECT_EQ(Gems(), gems);
    EXPECT_THAT(log.TakeErrors(), Contains(testing::StartsWith("Process user data error")));
}

TEST_F(Backend, ANameIsCutBetweenCharactersAndCountsAsPushedOnlyOnceItWas) {
    LaunchToLobby();
    // These are 23 bytes. A name holds 24, and the emoji after them takes four in UTF-8, so the
    // limit falls inside it and all of it goes.
    const std::string kept = "'); DROP TABLE accounts";
    Core::Player->PlayerName = kept + "😀 and more";
    Do("service backend fail");
    Core::Auth->UpdatePlayerName();
    Do("run 0.1");
    EXPECT_EQ(Core::Player->PlayerName, kept);
    EXPECT_NE(AuthManager::LastSavedPlayerName(), kept);
    log.TakeErrors();

    Do("service backend ok");
    Core::Auth->UpdatePlayerName();
    Core::Leaderboards->UpdateBattleStatistics(1);
    Core::Leaderboards->SaveStatistic(nullptr, true);
    EXPECT_EQ(Load(LeaderboardsManager::LoadMyself).at(0).displayName, kept);
    EXPECT_EQ(AuthManager::LastSavedPlayerName(), kept);
}

TEST_F(Backend, OfflineANameIsStillMadeToFitAndSaved) {
    LaunchToLobby();
    Launch();
    Do("service backend fail\nuntil uiState Lobby 15");
    log.TakeErrors();
    const std::string pushed = AuthManager::LastSavedPlayerName();
    // The name given and what it becomes: two letters are padded, three are enough, thirty are cut
    // to 24. An empty result stands for a generated name, checked by pattern.
    const std::pair<std::string, std::string> names[] = {
        {"Al", "Alxxx"}, {"Bob", "Bob"}, {std::string(30, 'n'), std::string(24, 'n')}, {"", ""}};
    for (const auto& [given, made] : names) {
        Core::Player->PlayerName = given;
        Core::Auth->UpdatePlayerName();
        if (made.empty()) {
            EXPECT_THAT(Core::Player->PlayerName, testing::MatchesRegex("Player#[0-9]{4,7}"));
        } else {
            EXPECT_EQ(Core::Player->PlayerName, made);
        }
        EXPECT_EQ(AuthManager::LastSavedPlayerName(), pushed);
    }
    const std::string last = Core::Player->PlayerName;
    Quit();
    LaunchToLobby();
    EXPECT_EQ(Core::Player->PlayerName, last);
}

TEST_F(Backend, EveryKillIsCountedOnceHoweverUploadsOverlap) {
    LaunchToLobby();
    LeaderboardsManager& boards = *Core::Leaderboards;
    int callbacks = 0;
    boards.UpdateBattleStatistics(9);
    // The second save begins while the first is in flight. Both callbacks are called, yet the 9
    // kills arrive once, and the 4 added afterwards wait for the next save.
    boards.SaveStatistic([&] { ++callbacks; }, true);
    boards.SaveStatistic([&] { ++callbacks; }, true);
    boards.UpdateBattleStatistics(4);
    EXPECT_EQ(Load(boards.LoadKillsTotalTop).at(0).value, 9);
    EXPECT_EQ(callbacks, 2);

    // A day on, the total is 9 + 4 = 13. The best match stays at 9, while the daily board starts
    // afresh and shows 4.
    Do("clock 86400");
    boards.SaveStatistic(nullptr, true);
    EXPECT_EQ(Load(boards.LoadKillsTotalMyself).at(0).value, 13);
    EXPECT_EQ(Load(boards.LoadMaxKillsTotalTop).at(0).value, 9);
    EXPECT_EQ(Load(boards.LoadMaxKillsDailyTop).at(0).value, 4);
    EXPECT_THAT(Load(boards.LoadScoreTotalTop), IsEmpty());
}

TEST_F(Backend, KillsGoUpByThemselvesAfterTwentyMatchesOnceADayAndAFailedUploadLosesNone) {
    LaunchToLobby();
    LeaderboardsManager& boards = *Core::Leaderboards;
    const auto playMatches = [&](int count) {
        for (int match = 0; match < count; ++match) boards.UpdateBattleStatistics(1);
        Do("run 0.1");
    };
    const auto uploadedKills = [&] {
        const Platform::Leaderboard board = Load(boards.LoadKillsTotalTop);
        return board.empty() ? 0 : board.front().value;
    };
    playMatches(20);
    EXPECT_EQ(uploadedKills(), 0);
    playMatches(1);
    EXPECT_EQ(uploadedKills(), 21);
    playMatches(30);
    EXPECT_EQ(uploadedKills(), 21) << "not twice in a day";

    Do("service backend fail\nclock 86400");
    int callbacks = 0;
    boards.SaveStatistic([&] { ++callbacks; }, true);
    Do("run 0.1");
    EXPECT_EQ(callbacks, 1);
    EXPECT_THAT(log.TakeErrors(), Contains("The backend is unavailable"));
    Do("service backend ok");
    playMatches(1);
    // 21 uploaded, 30 held back that day and 1 new make 52. A single match was enough to send
    // them, as the failed upload did not use up the day's turn.
    EXPECT_EQ(uploadedKills(), 52);
}

TEST(DayId, JoinsTheYearTheMonthAndTheDayOfTheYear) {
    // An id is the year, the month and the day of the year joined without padding. The last second
    // of 18 December 2023, day 352, gives 202312352, while 5 January 2024 gives the shorter
    // 202415.
    const auto at = [](int64_t unixSeconds) { return Clock::kUnixEpochTicks + unixSeconds * Clock::kTicksPerSecond; };
    EXPECT_EQ(TimeManager::GetDayId(at(1'702'943'999)), 2023'12'352);
    EXPECT_EQ(TimeManager::GetDayId(at(1'704'412'800)), 2024'1'5);
    EXPECT_EQ(TimeManager::GetDayId(at(1'696'161'600)), 2023'10'274);
    EXPECT_EQ(TimeManager::GetDayId(at(1'704'024'000)), 2023'12'365);
    EXPECT_EQ(TimeManager::GetDayId(at(1'704'110'400)), 2024'1'1) << "smaller than the day before";
}

TEST(DayId, OnlyALaterDayThanTheLastOneTakenCounts) {
    const auto at = [](int64_t unixSeconds) { return Clock::kUnixEpochTicks + unixSeconds * Clock::kTicksPerSecond; };
    const int64_t newYearsEve = at(1'704'024'000), newYear = at(1'704'110'400), spring = at(1'710'000'000);
    // Ids cannot be compared as numbers, since 202411 follows 202312365. An id some weeks ahead
    // means a clock set back and blocks today; one years ahead, or whose month and day disagree,
    // is damage and does not.
    const struct {
        int64_t today, lastTaken;
        bool later;
    } days[] = {
        {newYear, 2024'1'1, false},
        {newYearsEve, 2024'1'1, false},  // the clock went back a day
        {newYear, 2023'12'365, true},    // a smaller id, yet the next day
        {spring, 2023'12'365, true},
        {newYearsEve, 2024'3'70, false},
        {newYearsEve, 2026'1'1, true},  // two years ahead: no clock set back, but damage
        {newYear, 0, true},
        {newYear, 2024'2'5, true},  // the fifth day of the year is not in February
        {newYear, 12'345, true},
    };
    for (const auto& [today, lastTaken, later] : days) {
        EXPECT_EQ(TimeManager::IsLaterDay(today, lastTaken), later) << lastTaken;
    }
}

TEST(TimeLeft, OfAPeriodIsNeverBelowZeroNorAboveThePeriod) {
    constexpr int64_t hour = Clock::kTicksPerHour, now = 1'000'000 * hour;
    // A stamp 15 minutes old leaves 45 minutes of the hour. One a few hours ahead counts as made
    // now. The smallest integer is here because subtracting it from now would overflow.
    const struct {
        int64_t stamp, since, left;
    } stamps[] = {
        {now - 3 * hour, 3 * hour, 0},
        {now - hour / 4, hour / 4, hour * 3 / 4},
        {now + 5 * hour, 0, hour},            // the clock went back
        {now + 3 * 366 * 24 * hour, now, 0},  // damage, as if never made
        {0, now, 0},
        {std::numeric_limits<int64_t>::min(), now, 0},
    };
    for (const auto& [stamp, since, left] : stamps) {
        EXPECT_EQ(TimeManager::Since(stamp, now), since) << stamp;
        EXPECT_EQ(TimeManager::Left(stamp, hour, now), left) << stamp;
    }
}

TEST(TimeLeft, RunsToTheNextMidnightInUtc) {
    // The whole process shares this clock, so it is put back at the end. EXPECT carries on after a
    // failure and so reaches that line.
    const int64_t before = Clock::UtcTicks();
    const int64_t midnight = Clock::kUnixEpochTicks + int64_t{1'704'067'200} * Clock::kTicksPerSecond;
    Clock::SetUtcTicks(midnight - 3);
    EXPECT_EQ(TimeManager::GetTimeLeftUntilNextDay(), 3);
    Clock::SetUtcTicks(midnight);
    EXPECT_EQ(TimeManager::GetTimeLeftUntilNextDay(), Clock::kTicksPerDay);
    Clock::SetUtcTicks(before);
}

}  // namespace
}  // namespace Zorvane
