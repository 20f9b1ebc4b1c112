#pragma once

#include <nlohmann/json.hpp>

#include "engine/canvas/canvas.h"
#include "support/lobby_test.h"
#include "ui/ui_core.h"

namespace Zorvane {

// The steps that the lobby's journeys share.
class LobbyJourney : public LobbyTest {
protected:
    // As an impatient player would: the second touch lands on whatever is there by then.
    void TapTwice(std::string_view path) {
        Tap(path);
        if (CanTap(path)) Tap(path);
    }

    void WatchAd() { Do("until buttons Ad/close 3\nrun 3.2\ntap Ad/close\nrun 0.7"); }
    void AcceptReward() { Tap("UIRewardPopup/okBtn"); }

    void GoBack() {
        Tap("UIBack/btnBack");
        Do("until uiState Lobby 1");
    }

    void OpenDeveloperPanel() {
        Tap("UIMoneyButtons/btnSettings");
        Do("run 0.5");
        if (CanTap("UISettings/resetButton")) return;
        for (int finger = 0; finger < 5; ++finger) Do(fmt::format("touch {} down {} 3", finger, 3 + finger));
        Do("until buttons UISettings/resetButton 3");
        for (int finger = 0; finger < 5; ++finger) Do(fmt::format("touch {} up {} 3", finger, 3 + finger));
    }

    static bool Reads(std::string_view text) { return std::ranges::count(Canvases::VisibleTexts(), text) > 0; }
};

}  // namespace Zorvane
