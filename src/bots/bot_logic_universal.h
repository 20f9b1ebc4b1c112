#pragma once

#include "bots/bot_logic_hunter.h"
#include "data/arena_bot_settings.h"

namespace Zorvane {

// An arena's bot. It closes in and throws while its weapon is ready, runs while it reloads, and otherwise roams
// towards power-ups and the player. A skill level, rolled at each spawn, decides how well.
class BotLogicUniversal : public BotLogicHunter {
public:
    void InitArenaValues(int world, int arena, bool isFirstSpawn) override;
    void onSpawned() override;
    void update(float deltaTime) override;

private:
    StatsContainer rollEquipment() override;
    void chooseDestination() override;
    size_t firstCandidate() const override;

    int startLevel() const;
    void chase();
    void runAway(float dt);

    int worldId = 0;
    int arenaIndex = 0;
    ArenaBot arenaData;
    bool firstSpawn = false;
    int skillLevel = 0;

    float bonusChaseRange = 5;
    float pauseTimeAfterShoot = 0;
    Vec2 randomVector2{0};  // skews the flight from a target
    float lastChaseUpdate = 0;
    float updateRunFromTargetTimer = 0;
};

}  // namespace Zorvane
