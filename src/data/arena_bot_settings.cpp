/*
 * Finds how strong a bot is by league, then world, then arena, with a substitute for numbers out
 * of range.
 */
#include "data/arena_bot_settings.h"

#include "core/core.h"
#include "data/lookup.h"
#include "profile/player_data.h"

namespace Zorvane {

const LeagueBotSettings& ArenaBotSettings::GetLeague(int index) const { return ClampedAt(leagues, index); }

const std::vector<ArenaBot>& ArenaBotSettings::GetBotsForWorld(int worldId) const {
    const LeagueBotSettings& league = GetLeague(Core::Player->Balance().currentLeague);
    switch (worldId) {
        case 2: return league.World2Bots;
        case 3: return league.World3Bots;
        case 4: return league.World4Bots;
        case 5: return league.World5Bots;
        case 6: return league.World6Bots;
        default: return league.World1Bots;
    }
}

// Arenas count from 0: with 10 bots, index 9 gives the last and 10 the first. Either way an
// element is read, so the world's list must not be empty.
const ArenaBot& ArenaBotSettings::GetBotForArena(int worldId, int arenaIndex) const {
    const std::vector<ArenaBot>& bots = GetBotsForWorld(worldId);
    return arenaIndex >= 0 && arenaIndex < std::ssize(bots) ? bots[arenaIndex] : bots.front();
}

}  // namespace Zorvane
