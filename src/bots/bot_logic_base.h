#pragma once

#include "data/stats_container.h"
#include "engine/base/math.h"
#include "engine/scene/layers.h"

namespace Zorvane {

class BotController;
class Character;
struct Collision;

// A bot's brain: it chooses the bot's gear and writes its input. A bot gets a fresh one at every spawn.
class BotLogicBase {
public:
    virtual ~BotLogicBase() = default;

    virtual void Init(BotController* controller);
    virtual void InitArenaValues(int /*worldId*/, int /*arenaIndex*/, bool /*firstSpawn*/) {}
    // Also tells the controller which hero and weapon go with the stats.
    virtual StatsContainer GetEquipStats() { return {}; }
    virtual void onSpawned() {}
    virtual void update(float /*deltaTime*/) {}
    virtual void CollisionWithObstacle(const Collision&) {}

    // Scales the damage that this bot deals to the player.
    float outcomeDamageFactor = 1;

protected:
    Vec3 Position() const;
    void moveTowards(Vec3 point) const;
    // Walks away from a wall that the bot has run into, for a time between those two.
    void backAway(const Collision& collision, float shortest, float longest);
    bool isBackingAway() const { return inputOverrideByCollisionTimer > 0; }

    BotController* c = nullptr;
    Character* character = nullptr;
    float inputOverrideByCollisionTimer = 0;

private:
    Layer obstaclesLayer = Layer::Named("Obstacles");
    Layer playerObstaclesLayer = Layer::Named("PlayerObstacles");
};

}  // namespace Zorvane
