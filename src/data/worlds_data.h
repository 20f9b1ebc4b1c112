#pragma once

#include <string>
#include <vector>

namespace Zorvane {

struct ArenaData {
    int id = 0;
    int unlockArenaId = 0;  // must be completed first; 0 for none
    std::string sceneName;
    int targetBotsNumber = 0;  // spawns in all, the player's own included
    float healDropChance = 0;
};

struct WorldData {
    int id = 0;
    std::vector<ArenaData> arenas;
    float expModificator = 0;  // the exponent by which a match's levels grow dearer
};

// The same worlds and arenas, by id, as every other league, but harder.
struct LeagueData {
    std::vector<WorldData> worlds;
};

// Every search covers only the player's current league, and gives null for what it does not find.
struct WorldsData {
    std::vector<LeagueData> leagues;

    // The last one for an index past the end.
    const LeagueData& getLeague(int index) const;
    const LeagueData& CurrentLeague() const;

    const ArenaData* GetArena(int arenaId) const;
    const WorldData* GetWorld(int worldId) const;
    const WorldData* GetWorldByArena(int arenaId) const;
    // Its place within its world, or -1.
    int GetArenaIndex(int arenaId) const;
    // The world that completing this arena opens.
    const WorldData* GetUnlockedWorldByArena(int arenaId) const;
    // Within the same world.
    const ArenaData* GetNextArena(int arenaId) const;
    bool IsOnFirstArena(int arenaId) const { return GetArenaIndex(arenaId) == 0; }

    static std::string GetWorlNameKey(int worldId) { return "world_" + std::to_string(worldId) + "_title"; }
};

}  // namespace Zorvane
