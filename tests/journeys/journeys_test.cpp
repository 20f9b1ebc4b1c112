/*
 * Runs each .drive script in the journeys folder as a test of its own, so that a new journey needs
 * a script and no code. Another test plays the first launch by itself, launches again and checks
 * that coins, level and completed arenas were kept and that the tutorial steps were recorded in
 * order.
 */
#include <set>

#include "data/game_data.h"
#include "engine/system/build_info.h"
#include "profile/player_data.h"
#include "support/game_test.h"

namespace Zorvane {
namespace {

const std::filesystem::path kFolder = BuildInfo::SourceDir() / "tests/journeys";

std::set<std::string> JourneyNames() {
    // A sorted set gives the tests the same order whatever order the file system lists the files
    // in.
    std::set<std::string> names;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(kFolder)) {
        if (file.extension() == ".drive") names.insert(file.stem());
    }
    return names;
}

class Journey : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(Journey, ReachesItsEnd) {
    Launch();
    Do(*ReadFile(kFolder / (GetParam() + ".drive")));
}

using NewPlayer = GameTest;

TEST_F(NewPlayer, IsTaughtEveryStepInOrderAndKeepsTheRewards) {
    Launch();
    Do(*ReadFile(kFolder / "first_launch.drive"));
    const int64_t coins = Core::Player->Balance().SoftMoney;
    EXPECT_GT(coins, 0);

    Launch();
    Do("until uiState Lobby 4");
    // The second launch has to read the balance from what the first one saved; the exact match
    // also rules out a reward granted twice.
    EXPECT_EQ(Core::Player->Balance().SoftMoney, coins);
    EXPECT_GE(Core::Player->Balance().Level, 1);
    for (const ArenaData& arena : Core::GameData->Worlds.GetWorld(1)->arenas)
        EXPECT_TRUE(Core::Player->IsArenaComplete(arena.id, 0)) << arena.id;

    std::vector<int> steps;
    for (const nlohmann::json& event : RecordedEvents("tutorial"))
        steps.push_back(std::stoi(event["step_name"].get<std::string>()));
    EXPECT_THAT(steps, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
}

// The file's stem becomes the test's name, and GoogleTest accepts only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(All, Journey, testing::ValuesIn(JourneyNames()), [](const auto& info) { return info.param; });

}  // namespace
}  // namespace Zorvane
