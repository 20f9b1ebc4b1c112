#pragma once

#include "engine/scene/component.h"
#include "match/game_mode.h"

namespace Zorvane {

class BattleRoyaleRing;

// The rules by which a match ends. Without rules of its own, it ends only with the player's death.
class GameModeBase : public Component {
public:
    virtual GameMode Type() const = 0;
    // Null in a mode that has none.
    virtual BattleRoyaleRing* Ring() const { return nullptr; }

    // For every spawn but a summon's.
    virtual void AddSpawnedPlayer() {}
    // After a revive: takes back the player's death and second spawn.
    virtual void AddFakePlayerLeft() {}

    int Kills = 0;
    int SpawnedPlayers = 0;
    int MaxPlayers = 0;
    int LeftPlayers = 0;

protected:
    void OnCreate() override;
};

class GameModeIO : public GameModeBase {
    GameMode Type() const override { return GameMode::IO; }
};

class GameModeBossFight : public GameModeBase {
    GameMode Type() const override { return GameMode::BossFight; }
};

}  // namespace Zorvane
