/*
 * Walks through the screens around a match on displays of three sizes and looks for labels that
 * overflow. One match is quit by way of the menu, then an arena run ends in its rewards, and Look
 * checks and photographs each stop.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "support/match_test.h"
#include "ui/match/ui_game_results.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

class MatchGalleryTest : public MatchTest, public testing::WithParamInterface<Vec2> {
protected:
    void Look(std::string_view name) {
        Do("run 1");
        for (const Text* label : Canvases::VisibleLabels())
            EXPECT_FALSE(label->Overflows()) << name << ": " << label->GetText();
        ExpectWithinDrawingBudget(name);
        Shot(fmt::format("match_{}_{}", GetParam().x, name));
    }
};

TEST_P(MatchGalleryTest, NoTextIsClipped) {
    config.device.screenSize = GetParam();
    StartMode(GameMode::IO);
    Me().undead = true;
    Do("autoplay 10");
    // Experience comes in small steps until the level rises once, which brings up the cards.
    for (const int level = Me().perksProgress->gameLevel; Me().perksProgress->gameLevel == level;) Me().AddExp(10);
    Look("cards");
    EXPECT_TRUE(CanTap("UIChoosePerk/card0") && CanTap("UIChoosePerk/card2"));

    Tap("UIGame/menuButton");
    Look("menu");
    Tap("UIGameMenu/btnQuit");
    Tap("UIPopupConfirm/btnYes");
    Do("until uiState Lobby 5");
    // The results are opened by hand here.
    Core::UI->node->Find("UIGameResults")->Get<UIGameResults>()->Show();
    Look("results");
    Tap("UIGameResults/btnNext");

    StartArena(1, 0);
    Me().Suicide();
    Do("until uiState GameRewards 5\ndismiss 5");
    Look("rewards");
}

// The width alone names a case, so two displays of equal width would clash.
INSTANTIATE_TEST_SUITE_P(Displays, MatchGalleryTest, testing::Values(Vec2(1280, 720), Vec2(1024, 768), Vec2(1680, 720)),
                         [](const auto& info) { return fmt::format("Wide{}", info.param.x); });

}  // namespace
}  // namespace Zorvane
