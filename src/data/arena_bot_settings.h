#pragma once

#include <vector>

namespace Zorvane {

// How strong the bots of one arena are.
struct ArenaBot {
    int startLevel = 0;
    int skillMinLevel = 0, skillMaxLevel = 0;
};

// One entry for each arena of each world.
struct LeagueBotSettings {
    std::vector<ArenaBot> World1Bots, World2Bots, World3Bots, World4Bots, World5Bots, World6Bots;
};

struct ArenaBotSettings {
    std::vector<LeagueBotSettings> leagues;

    void Init() {}  // its lists need no index
                    // The last one for an index past the end.
    const LeagueBotSettings& GetLeague(int index) const;
    // In the player's current league. An unknown world or arena counts as the first.
    const std::vector<ArenaBot>& GetBotsForWorld(int worldId) const;
    const ArenaBot& GetBotForArena(int worldId, int arenaIndex) const;
};

}  // namespace Zorvane
