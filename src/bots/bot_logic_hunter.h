#pragma once

#include <optional>
#include <vector>

#include "bots/bot_logic_base.h"
#include "engine/base/object.h"

namespace Zorvane {

class BattleRoyaleRing;

// What the brains that fight have in common: picking a target, aiming, walking paths and keeping inside the ring.
class BotLogicHunter : public BotLogicBase {
public:
    void Init(BotController* controller) override;
    // Rolled once, and kept for the brain's life.
    StatsContainer GetEquipStats() final;
    void onSpawned() override;
    void CollisionWithObstacle(const Collision& collision) override { backAway(collision, 0.1f, 0.2f); }

protected:
    virtual StatsContainer rollEquipment() = 0;
    // Tries to set a path.
    virtual void chooseDestination() {}
    // Where in the room's list the search for a target begins, and whom it may pick.
    virtual size_t firstCandidate() const { return 0; }
    virtual bool mayTarget(const Character& other) const { return &other != character; }

    // The start of every step: lets go of the trigger and runs the timers.
    void beginStep(float dt);
    // Redraws the error of the aim from time to time, up to `spread` each way.
    void updateAimError(float dt, float spread);
    void updateTarget(float dt);
    void faceTarget() const { moveTowards(aimPoint()); }
    // Throws if the weapon is back, the bot faces its target and that is within this share of the weapon's range.
    void throwIfLinedUp(float rangeShare);
    bool weaponIsReady() const;

    // True while the bot is busy getting back inside.
    bool escapeRing();
    void wander();
    // Sets a path to the walkable point within `tolerance` of the goal, if there is such a point and such a path.
    bool tryPathTo(Vec3 goal, float tolerance);
    // Tries five points, with a tolerance that widens each time.
    template <class NextGoal>
    void tryPathsTo(NextGoal nextGoal) {
        for (float attempt = 1; attempt <= 5 && !tryPathTo(nextGoal(), kTightTolerance * attempt * attempt);) ++attempt;
    }
    static Vec3 randomPointAround(Vec3 center, float nearest, float farthest);

    static constexpr float kTightTolerance = 0.05f;
    // Destinations are picked within this share of the ring's radius.
    static constexpr float kSafeShare = 0.7f;

    const BattleRoyaleRing* ring = nullptr;
    Ref<Character> targetPlayer;
    float maxChaseDistance = 10;
    float aimAngle = 3;
    float shotTimer = 0;  // the bot holds its course for a moment after a throw
    float timerAfterShoot = 0;

private:
    Vec3 aimPoint() const;
    bool canSee(const Character& other) const;
    bool hasObstaclesBetween(Vec3 point) const;
    bool pathFound() const { return !pathPoints.empty(); }
    Vec3 targetPoint() const { return pathPoints.back(); }
    // False once there is no path left to walk.
    bool followPath(float arrivalDistance);
    void findWayInside();

    LayerMask obstacleLayerMask = LayerMask::Named("Obstacles");
    std::optional<StatsContainer> equipStats;
    Vec3 aimingRandomOffset{0};
    float updateRandomOffsetTimer = 0;
    float updateTargetTimer = 0;

    std::vector<Vec3> pathPoints;  // empty without a path
    size_t currentPathPoint = 0;
    bool isRunningInside = false;
    float runningInsideTimer = 0;
};

}  // namespace Zorvane
