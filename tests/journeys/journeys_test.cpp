#include <set>

#include "engine/system/build_info.h"
#include "support/game_test.h"

namespace Zorvane {
namespace {

const std::filesystem::path kFolder = BuildInfo::SourceDir() / "tests/journeys";

std::set<std::string> JourneyNames() {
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

INSTANTIATE_TEST_SUITE_P(All, Journey, testing::ValuesIn(JourneyNames()), [](const auto& info) { return info.param; });

}  // namespace
}  // namespace Zorvane
