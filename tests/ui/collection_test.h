#pragma once

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "profile/player_data.h"
#include "support/game_test.h"
#include "ui/lobby/progress/ui_daily_bonus.h"
#include "ui/ui_core.h"

namespace Zorvane {

// The lobby, for tests of the screens of heroes, equipment and offers.
class CollectionTest : public GameTest {
protected:
    void SetUp() override {
        LaunchToLobby();
        Do("run 0.5");
        CloseDailyBonus();
        Balance().SoftMoney = Balance().HardMoney = Balance().PortalCrystals = 0;
    }

    static void CloseDailyBonus() { Core::UI->dailyBonus->Hide(); }
    static PlayerBalance& Balance() { return Core::Player->Balance(); }
    static PlayerEquipment& Equipment() { return Core::Player->Equipment(); }
    static SkinsUpgrades& Heroes() { return Core::Player->Skins(); }

    static bool Reads(std::string_view text) { return std::ranges::count(Canvases::VisibleTexts(), text) > 0; }

    // Lets the screen settle, checks that every label fits, and keeps a picture.
    void Look(std::string_view name, float seconds = 0.6f) {
        Do(fmt::format("run {}", seconds));
        GameTest::Look(name);
    }

    // Closes the reward pop-up and says how many rewards it showed.
    int CountRewards() {
        int count = 0;
        for (Do("run 0.1"); IsShown("UIRewardPopup"); ++count) Tap("UIRewardPopup/okBtn");
        return count;
    }
};

}  // namespace Zorvane
