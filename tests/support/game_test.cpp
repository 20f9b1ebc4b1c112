/*
 * Carries the whole game for a test: commands go through Do to the driver, which holds the running
 * game, and answers come back as JSON. Launch, Quit and KillTheGame end or replace the driver
 * while the data folder and the config stay, which is how a test reaches the next launch.
 */
#include "support/game_test.h"

#include <algorithm>
#include <cstdlib>

#include "drive/observer.h"
#include "engine/render/graphics.h"
#include "engine/system/clock.h"
#include "engine/system/device_settings.h"
#include "platform/platform.h"
#include "support/text_fit.h"

namespace Zorvane {
namespace {

bool Lists(std::string_view key, std::string_view item) {
    const nlohmann::json list = Observer::Read(key);
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

GameTest::~GameTest() {
    // The game ends first, so that errors logged while it quits fail the test too.
    driver.reset();
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

void GameTest::Quit() {
    // Taken while the game still runs, so that the next launch starts at the time this one
    // reached, clock commands included.
    if (driver) config.utcTicks = Clock::UtcTicks();
    driver.reset();
}

// What the quit writes to the files that hold what the player earned and paid for is undone.
void GameTest::KillTheGame() {
    // Read before the quit writes. A file not there yet is kept as an empty optional, and removed
    // below should the quit create it.
    std::vector<std::pair<std::string, std::optional<std::string>>> onDisk;
    for (const char* name : {"zodidi", "sales.json"}) onDisk.emplace_back(name, ReadFile(data.path / name));
    Quit();
    for (const auto& [name, content] : onDisk) {
        if (content) {
            data.Write(name, *content);
        } else {
            std::filesystem::remove(data.path / name);
        }
    }
}

void GameTest::Launch() {
    Quit();
    driver.emplace(config);
}

void GameTest::LaunchToLobby() {
    Launch();
    DeviceSettings::SetInt("cons", 1);
    DeviceSettings::SetInt("fs", 1);
    Do("until uiState Lobby 30\nrun 0.5");
}

nlohmann::json GameTest::Do(std::string_view commands) {
    nlohmann::json answer;
    for (std::string_view line : Split(commands, '\n')) {
        line = Trim(line);
        if (line.empty() || line.starts_with('#')) continue;
        if (line == "relaunch") {
            Launch();
        } else if (line.starts_with("shot ")) {
            // Only the stem counts, so "shot out/menu.png" is kept as menu.
            Shot(std::filesystem::path(line.substr(5)).stem().string());
        } else if (answer = driver->Execute(line); answer["ok"] == false) {
            // A picture of the moment of failure, taken before the exception ends the test.
            Shot("failure");
            throw std::runtime_error(fmt::format("{}: {}", line, answer["error"].get<std::string>()));
        }
    }
    return answer;
}

void GameTest::Tap(std::string_view path) { Do(fmt::format("until buttons {0} 5\ntap {0}", path)); }
bool GameTest::CanTap(std::string_view path) { return Lists("buttons", path); }
bool GameTest::IsShown(std::string_view screen) { return Lists("screens", screen); }

void GameTest::Shot(std::string_view name) {
    if (const char* folder = std::getenv("ZORVANE_SHOTS")) {
        std::filesystem::create_directories(folder);
        fmt::print("{}: {}\n", name, driver->Execute(fmt::format("shot {}/{}.png", folder, name)).dump());
    }
}

void GameTest::Look(std::string_view name) {
    ExpectTextsFit(name);
    ExpectWithinDrawingBudget(name);
    Shot(name);
}

void GameTest::ExpectWithinDrawingBudget(std::string_view name) {
    const DrawStats stats = driver->application.GetEngine().TakeScreenshot().stats;
    EXPECT_LE(stats.drawCalls, 120) << name;
    EXPECT_LE(stats.triangles, 40'000) << name;
}

std::vector<nlohmann::json> GameTest::RecordedEvents(std::string_view event, std::string_view journal) {
    // A running game may still buffer events, so they are written out first. After a quit the
    // journal alone is read, and a missing one yields no events.
    if (driver) driver->application.Services().events.SendBuffer();
    std::vector<nlohmann::json> events;
    const std::string lines = ReadFile(data.path / fmt::format("{}.jsonl", journal)).value_or("");
    for (std::string_view line : Split(lines, '\n')) {
        if (line.empty()) continue;
        const nlohmann::json entry = nlohmann::json::parse(line);
        if (entry["event"] == event) events.push_back(entry["parameters"]);
    }
    return events;
}

}  // namespace Zorvane
