#pragma once

#include "match/modes/last_standing_mode.h"

namespace Zorvane {

class PlayerTeleportPoint;
struct ArenaData;
struct WorldData;

// One arena of a world. The dead are replaced until its number of spawns is used up; the last one alive goes on to the
// island, or after the world's last arena to the rewards.
class GameModeArena : public LastStandingMode {
public:
    // For the rewards screen.
    static inline int WorldUnlocked = 0;  // its id, or 0
    static inline bool WorldWin = false;
    static inline int ArenasComplete = 0;  // in this run

    GameMode Type() const override { return GameMode::Arena; }
    int AlivePlayersNumber() const override { return MaxPlayers - Kills; }
    void AddSpawnedPlayer() override { ++SpawnedPlayers; }
    void AddFakePlayerLeft() override;

private:
    void OnCreate() override;
    void onDead(Character*) override;
    int CountContenders() const override;
    void onLastStanding() override;

    void countDeaths(int change);
    void finish();
    void moveToIsland(const WorldData& world, int wonIndex, const ArenaData& nextArena);

    PlayerTeleportPoint* teleportPoint = nullptr;
};

}  // namespace Zorvane
