/*
 * Finds worlds and arenas within the league stored in the player's profile. The arena lookups
 * build on GetWorldByArena, so the same id can give a different record once the current league
 * changes.
 */
#include "data/worlds_data.h"

#include "core/core.h"
#include "data/lookup.h"
#include "profile/player_data.h"

namespace Zorvane {

const LeagueData& WorldsData::getLeague(int index) const { return ClampedAt(leagues, index); }
const LeagueData& WorldsData::CurrentLeague() const { return getLeague(Core::Player->Balance().currentLeague); }

const WorldData* WorldsData::GetWorld(int worldId) const {
    return FindBy(CurrentLeague().worlds, &WorldData::id, worldId);
}

const WorldData* WorldsData::GetWorldByArena(int arenaId) const {
    for (const WorldData& world : CurrentLeague().worlds) {
        if (FindBy(world.arenas, &ArenaData::id, arenaId)) return &world;
    }
    return nullptr;
}

const ArenaData* WorldsData::GetArena(int arenaId) const {
    const WorldData* world = GetWorldByArena(arenaId);
    return world ? FindBy(world->arenas, &ArenaData::id, arenaId) : nullptr;
}

int WorldsData::GetArenaIndex(int arenaId) const {
    const WorldData* world = GetWorldByArena(arenaId);
    // GetArena returns a pointer into this same vector, so the difference is the arena's position:
    // the third arena gives 2.
    return world ? static_cast<int>(GetArena(arenaId) - world->arenas.data()) : -1;
}

const WorldData* WorldsData::GetUnlockedWorldByArena(int arenaId) const {
    // Only a world's first arena is asked, so a world must have at least one. An arenaId of 0
    // matches the first world that needs no arena completed.
    const auto openedBy = [](const WorldData& world) { return world.arenas.front().unlockArenaId; };
    return FindBy(CurrentLeague().worlds, openedBy, arenaId);
}

const ArenaData* WorldsData::GetNextArena(int arenaId) const {
    const WorldData* world = GetWorldByArena(arenaId);
    const int next = GetArenaIndex(arenaId) + 1;
    // An unknown arena has index -1, which makes `next` 0, so the test of `world` must come first.
    return world && next < std::ssize(world->arenas) ? &world->arenas[next] : nullptr;
}

}  // namespace Zorvane
