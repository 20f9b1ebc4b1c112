/*
 * The senses and movement that a hunting bot is built from: choosing a target, aiming and
 * throwing, following paths and fleeing the ring. The methods talk through shared state, namely
 * the target, the path with its current corner, and a set of timers, and they act by writing Move
 * and Fire on the controller. beginStep moves several of those timers on and clears Fire, so it
 * belongs ahead of the rest in a step.
 */
#include "bots/bot_logic_hunter.h"

#include "bots/bot_controller.h"
#include "core/utils.h"
#include "engine/base/random.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "fighter/char_weapon.h"
#include "fighter/character.h"
#include "match/arena/battle_royale_ring.h"
#include "match/game_core.h"
#include "match/modes/game_mode_base.h"

namespace Zorvane {
namespace {

constexpr float kTargetPeriod = 0.4f;
constexpr float kEyeHeight = 0.5f;
constexpr float kRingEdgeShare = 0.9f;
constexpr float kShortestEscape = 0.65f;
constexpr int kEscapeTries = 4;

}  // namespace

void BotLogicHunter::Init(BotController* controller) {
    BotLogicBase::Init(controller);
    ring = GameCore::GameMode->Ring();
}

StatsContainer BotLogicHunter::GetEquipStats() {
    // Rolled once and kept, so asking again gives the same stats.
    if (!equipStats) equipStats = rollEquipment();
    return *equipStats;
}

// Bots that spawn together should not all look round in the same frame.
void BotLogicHunter::onSpawned() {
    pathPoints.clear();
    // The timer counts up to 0.4, so the first look comes between 0.15 and 0.65 seconds after the
    // spawn.
    updateTargetTimer = Random.Range(-0.25f, 0.25f);
}

void BotLogicHunter::beginStep(float dt) {
    if (Character::meWaitingForAdsLife) targetPlayer = nullptr;
    // A throw has to be decided anew in every step.
    c->Fire = false;
    runningInsideTimer -= dt;
    timerAfterShoot += dt;
    if (isBackingAway()) inputOverrideByCollisionTimer -= dt;
}

void BotLogicHunter::updateAimError(float dt, float spread) {
    // The error holds still between draws, so the aim is off by a steady amount instead of
    // trembling.
    if ((updateRandomOffsetTimer -= dt) > 0) return;
    updateRandomOffsetTimer = Random.Value();
    aimingRandomOffset = {Random.Range(-spread, spread), 0, Random.Range(-spread, spread)};
}

// A target that has only slipped from sight is given up for no one farther away than it was.
void BotLogicHunter::updateTarget(float dt) {
    if (Character::meWaitingForAdsLife || (updateTargetTimer += dt) < kTargetPeriod) return;
    updateTargetTimer = 0;

    float limit = maxChaseDistance;
    if (targetPlayer && !targetPlayer->isDead()) {
        const float distance = Utils::GetPlanarDistance(Position(), targetPlayer->Position());
        if (distance <= maxChaseDistance && canSee(*targetPlayer)) return;
        // With the old target hidden 8 away, someone visible at 10 is passed over and someone at 6
        // is taken.
        limit = std::min(limit, distance);
    }
    targetPlayer = nullptr;
    const auto& room = GameCore::PlayersInRoom;
    // Starts at firstCandidate and wraps round: in a room of five, a start at 3 gives 3, 4, 0, 1,
    // 2. The first that fits wins, not the nearest.
    for (size_t i = 0, first = firstCandidate(); i < room.size() && !targetPlayer; ++i) {
        Character* other = room[(first + i) % room.size()];
        const bool inRange =
            other->Spawned && !other->isDead() && Utils::CheckPlanarDistance(Position(), other->Position(), limit);
        if (inRange && mayTarget(*other) && canSee(*other)) targetPlayer = other;
    }
}

bool BotLogicHunter::canSee(const Character& other) const {
    return !other.IsInvisiable && !hasObstaclesBetween(other.Position());
}

bool BotLogicHunter::hasObstaclesBetween(Vec3 point) const {
    const Vec3 line = point + kEyeHeight * kUp - Position();
    // Looks no farther than the weapon reaches, so a wall beyond that does not hide anyone.
    const float length = std::min(character->weapon->chosenSlot().distance, glm::length(line));
    return Physics::Raycast(Position() + kEyeHeight * kUp, Normalized(line), length, obstacleLayerMask,
                            Physics::Triggers::Ignore)
        .has_value();
}

Vec3 BotLogicHunter::aimPoint() const { return targetPlayer->Position() + aimingRandomOffset; }

bool BotLogicHunter::weaponIsReady() const { return character->weapon->chosenSlot().hasWeaponInHands(); }

// Needs a target, which it does not check for. Readiness and range are tested before the angle,
// and a throw restarts both shot timers.
void BotLogicHunter::throwIfLinedUp(float rangeShare) {
    const float range = rangeShare * character->weapon->chosenSlot().distance;
    if (!weaponIsReady() || !Utils::CheckPlanarDistance(Position(), targetPlayer->Position(), range)) return;
    if (AngleBetween(LookRotation(aimPoint() - Position()), LookRotation(character->node->Forward())) >= aimAngle)
        return;
    c->Fire = true;
    timerAfterShoot = 0;
    shotTimer = Random.Range(0.1f, 0.3f);
}

Vec3 BotLogicHunter::randomPointAround(Vec3 center, float nearest, float farthest) {
    // Normalised first, so that the distance is set by the range alone and not by where in the
    // circle the point fell.
    const Vec2 direction = Normalized(Random.InsideUnitCircle());
    const Vec2 offset = direction * Random.Range(nearest, farthest);
    return {center.x + offset.x, 0, center.z + offset.y};
}

bool BotLogicHunter::tryPathTo(Vec3 goal, float tolerance) {
    const auto navHit = Navigation::SamplePosition(goal, tolerance);
    currentPathPoint = 0;
    if (navHit && Navigation::FindPath(Position(), *navHit, pathPoints) == Navigation::PathResult::Complete)
        return true;
    // An incomplete path is thrown away, so that nobody walks to a dead end.
    pathPoints.clear();
    return false;
}

// Returns false when there is no path or its end is reached, which tells the caller to find a new
// one. In the step that reaches a corner the bot stands still, and it heads for the next corner a
// step later.
bool BotLogicHunter::followPath(float arrivalDistance) {
    const auto reached = [&](Vec3 corner) { return Utils::CheckPlanarDistance(Position(), corner, arrivalDistance); };
    c->Move = Vec2(0);
    if (!pathFound() || reached(targetPoint())) {
        pathPoints.clear();
        return false;
    }
    if (reached(pathPoints[currentPathPoint])) {
        ++currentPathPoint;
    } else {
        moveTowards(pathPoints[currentPathPoint]);
    }
    return true;
}

void BotLogicHunter::wander() {
    // The backing away is tested first because followPath clears Move, which would undo the push
    // off the wall.
    if (!isBackingAway() && !followPath(0.6f)) chooseDestination();
}

bool BotLogicHunter::escapeRing() {
    const bool escaping = ring && (ring->IsNotCloserThan(Position(), kRingEdgeShare) || runningInsideTimer > 0);
    // The path is dropped on entering and on leaving the escape, since it was made for the other
    // purpose.
    if (std::exchange(isRunningInside, escaping) != escaping) pathPoints.clear();
    if (!escaping) return false;

    // Fleeing the ring outranks backing off from a wall.
    inputOverrideByCollisionTimer = 0;
    // A goal that is now outside the ring is no use, so another is sought below.
    if (pathFound() && ring->IsOutside(targetPoint())) pathPoints.clear();
    if (!followPath(0.5f)) findWayInside();
    return true;
}

void BotLogicHunter::findWayInside() {
    const float reach = kSafeShare * ring->radius();
    const Vec3 center{ring->Center().x, 0, ring->Center().z};
    for (int i = 0; i < kEscapeTries; ++i) {
        if (!tryPathTo(center + Vec3{Random.Range(-reach, reach), 0, Random.Range(-reach, reach)}, kTightTolerance))
            continue;
        // Keeps the escape going for 0.65 s even if the bot is back within the ring's share
        // sooner.
        runningInsideTimer = kShortestEscape;
        return;
    }
    // After four misses it heads for the centre and takes whatever path comes, complete or not.
    Navigation::FindPath(Position(), center, pathPoints);
}

}  // namespace Zorvane
