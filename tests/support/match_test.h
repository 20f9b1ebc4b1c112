#pragma once

#include <functional>
#include <vector>

#include "fighter/character.h"
#include "match/game_core.h"
#include "support/game_test.h"

namespace Zorvane {

// The game in a match that was started as the lobby would start it.
class MatchTest : public GameTest {
protected:
    // Before the launch: stands in for the first arena and for every level. `settings` are attributes of its include.
    void UseMap(std::string_view settings, std::string_view map);
    // These launch the game if need be, and return once the fight is on and its first bots stand.
    void StartArena(int world, int index);
    void StartMode(GameMode mode);

    static Character& Me() { return *GameCore::Me; }
    // Those on the field and alive, summons left out.
    static std::vector<Character*> LivingBots();
    // By the player's hand, unless it is the player who dies.
    static void Kill(Character& victim);
    bool RunUntil(const std::function<bool()>& done, float seconds) { return driver->RunUntil(done, seconds); }
};

}  // namespace Zorvane
