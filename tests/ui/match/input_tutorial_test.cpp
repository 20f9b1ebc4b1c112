#include "support/game_test.h"
#include "ui/match/ui_input_tutorial.h"

namespace Zorvane {
namespace {

using InputTutorial = GameTest;

// The steps are remembered by the device, also by one whose first tutorial was cut short.
TEST_F(InputTutorial, WithMovingLearntAlreadyTheFirstThrowLeadsStraightToTheKills) {
    Launch();
    UIInputTutorial::MoveStepComplete.Set();
    Tap("Consent/accept");
    Do("until match.state Game 10\nrun 2");
    EXPECT_FALSE(IsShown("UIInputTutorial"));

    Do("hold Fire1 on\nrun 0.3\nhold Fire1 off\nuntil screens UIInputTutorial 3");
    Quit();
    std::vector<std::string> steps;
    for (const nlohmann::json& event : RecordedEvents("tutorial")) steps.push_back(event["step_name"]);
    EXPECT_THAT(steps, testing::ElementsAre("4_fireEnd", "5_killsStart"));
}

}  // namespace
}  // namespace Zorvane
