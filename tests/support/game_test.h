#pragma once

#include <optional>
#include <string_view>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/core.h"
#include "drive/driver.h"
#include "support/sandbox.h"

namespace Zorvane {

// The whole game under the driver. The test fails if an error is logged that it did not take.
class GameTest : public testing::Test {
protected:
    ~GameTest() override;

    // Starts the game, after an orderly quit if it is running. The data folder stays and the wall clock goes on.
    void Launch();
    // As on a device where the consent was given and the tutorial was left.
    void LaunchToLobby();
    void Quit();
    // As when the system ends the game: the next launch finds the profile and the store's sales as they are on disk
    // now, not as a quit leaves them.
    void KillTheGame();

    // Runs driver commands, one a line, and returns the last answer. One that fails ends the test.
    nlohmann::json Do(std::string_view commands);
    // Waits a little for the button to come within reach, then taps it.
    void Tap(std::string_view path);
    bool CanTap(std::string_view path);
    bool IsShown(std::string_view screen);
    // Kept only when ZORVANE_SHOTS names a folder.
    void Shot(std::string_view name);
    // A shot of a screen whose texts must fit in every language, and which must be cheap to draw.
    void Look(std::string_view name);
    // Draws the frame, which must fit what a phone can afford.
    void ExpectWithinDrawingBudget(std::string_view name);
    // The parameters of the events of that name in one of the services' journals, as of the last quit or flush.
    std::vector<nlohmann::json> RecordedEvents(std::string_view event, std::string_view journal = "analytics");

    LogCapture log;
    TemporaryFolder data;
    TemporaryFolder content;  // searched before tests/content/ and the game's own
    EngineConfig config = TestConfig(data, content);
    std::optional<Driver> driver;
};

}  // namespace Zorvane
