#pragma once

#include "data/game_data.h"
#include "data/game_settings.h"
#include "data/weapons_data.h"
#include "engine/system/clock.h"
#include "profile/player_data.h"
#include "support/game_test.h"

namespace Zorvane {

// A new player in the lobby, for tests that call the catalogue's and the profile's rules directly.
class LobbyTest : public GameTest {
protected:
    static constexpr int64_t kHour = 3600 * Clock::kTicksPerSecond;

    void SetUp() override { LaunchToLobby(); }

    static PlayerData& Player() { return *Core::Player; }
    static PlayerBalance& Balance() { return Core::Player->Balance(); }
    static GameData& Catalogue() { return *Core::GameData; }
    static GameSettings& Settings() { return *Core::GameSettings; }
    static void MoveClock(int64_t ticks) { Clock::SetUtcTicks(Clock::UtcTicks() + ticks); }
};

}  // namespace Zorvane
