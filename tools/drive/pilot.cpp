/*
 * Decides, frame by frame, where the hero runs and what it presses. Decide first has look choose
 * the target and estimate its speed; at every reaction interval wish then names a direction and
 * safestCourse bends it around danger. If a shot is clear, or a throw is under way, aiming
 * replaces that course on the stick. The course is kept between thoughts and also steadies the
 * next one, and dangerAt is the common measure for steps, shots, dashes and pickups.
 */
#include "drive/pilot.h"

#include <algorithm>

#include "core/core.h"
#include "core/utils.h"
#include "data/spells_data.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "fighter/char_weapon.h"
#include "fighter/character.h"
#include "match/arena/battle_royale_ring.h"
#include "match/arena/island_points.h"
#include "match/game_core.h"
#include "match/hazards/trap.h"
#include "match/modes/game_mode_base.h"
#include "match/pickups/bonuses_spawner.h"
#include "match/pickups/flung_item.h"
#include "match/pickups/healths_items_manager.h"
#include "ui/match/ui_input_tutorial.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

// Both the time between two choices of course and the time over which a target's speed is
// smoothed.
constexpr float kReactionSeconds = 0.15f;
constexpr float kThrowSeconds = 0.14f;
// About 10 degrees off the line at most.
constexpr float kAimCosine = 0.985f;
constexpr float kRangeShare = 0.92f;
constexpr float kComfortableDistance = 5.5f;
constexpr float kSecondsBeforeHunting = 4;
constexpr float kRingMargin = 2;
constexpr float kTrapReach = 1.5f;
constexpr float kStride = 1.1f;
constexpr int kCourses = 16;

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
Vec3 Towards(Vec3 from, Vec3 to) { return Normalized(Flat(to - from)); }
float Distance(Vec3 a, Vec3 b) { return Utils::GetPlanarDistance(a, b); }
bool IsOnScreen(Vec3 point) { return Camera::Main()->Sees(point, 0.5f); }

std::vector<Character*> EnemiesOf(const Character& me) {
    std::vector<Character*> enemies;
    for (Character* other : GameCore::PlayersInRoom) {
        if (other->Spawned && me.isTargetOkay(other) && !other->IsInvisiable) enemies.push_back(other);
    }
    // Nearest first, which look and wish rely on when they take the front.
    std::ranges::stable_sort(enemies, {},
                             [&](const Character* enemy) { return Distance(me.Position(), enemy->Position()); });
    return enemies;
}

// How far beyond the comfortable part of the ring; below zero inside it.
float RingExcess(Vec3 point) {
    const BattleRoyaleRing* ring = GameCore::GameMode->Ring();
    // With a radius of 10 the comfortable part is 8; with 3 it is 1.5, as half the radius is then
    // more than the radius less the margin. Without a ring every point counts as inside.
    return ring ? Distance(point, ring->Center()) - std::max(ring->radius() - kRingMargin, ring->radius() / 2) : -1;
}

float RangeOf(const Character& fighter) {
    return kRangeShare * fighter.weapon->chosenSlot().distance *
           fighter.perksProgress->GetPerkValue(PerkType::ThrowDistance);
}

}  // namespace

// Trap places are copied once, here, and not followed afterwards.
Pilot::Pilot(Character& hero) : me(&hero) {
    for (const Trap* trap : Scene::FindAll<Trap>()) traps.push_back(trap->node->Position());
    if (const auto* exit = Scene::Find<NextArenaTeleport>()) teleport = exit->node->Position();
}

Pilot::Thumbs Pilot::Decide(float dt) {
    if (!me->Spawned || me->isDead()) return {};
    // Here it just walks to the teleport, with no look and no fighting.
    if (me->isCharOnIsland) return {me->ToMoveInput(wayTo(teleport))};

    look(dt);
    // Starts at zero, so the first call chooses a course at once.
    if ((untilNextThought -= dt) <= 0) {
        untilNextThought = kReactionSeconds;
        course = safestCourse(wish());
    }
    Thumbs thumbs{me->ToMoveInput(course), Core::UI->inputTutorial->IsAskingToFire(), {wantsSkill(0), wantsSkill(1)}};

    // The hero throws the way it runs, so aiming is a step towards the target.
    followThrough -= dt;
    const bool ready = me->weapon->chosenSlot().hasWeaponInHands();
    // A throw under way keeps its aim even if the hands are empty by now or the shot is no longer
    // clear. At 60 frames a second that is 8 frames after the press.
    if (target && (followThrough > 0 || (ready && hasClearShot()))) {
        const Vec3 aim = Towards(me->Position(), leadPoint());
        thumbs.stick = me->ToMoveInput(aim);
        // The stick turns the hero first; fire follows once it faces the aim, since the throw goes
        // that way.
        thumbs.fire = ready && glm::dot(aim, me->node->Forward()) > kAimCosine;
        if (thumbs.fire) followThrough = kThrowSeconds;
    }
    return thumbs;
}

// Speed is judged as an eye would judge it: from the last moments, and a little late.
void Pilot::look(float dt) {
    std::vector<Character*> enemies = EnemiesOf(*me);
    std::erase_if(enemies, [](const Character* enemy) { return !IsOnScreen(enemy->Position()); });
    Character* nearest = enemies.empty() ? nullptr : enemies.front();
    secondsAlone = nearest ? 0 : secondsAlone + dt;

    // The target is not exchanged during a throw. A new one starts with no speed, because
    // targetWasAt still belongs to the one before.
    if (nearest != target && followThrough <= 0) {
        target = nearest;
        targetVelocity = Vec3(0);
    } else if (target) {
        // At 60 frames a second each new measurement weighs about a ninth. The step is divided by
        // dt, so dt must be above zero.
        targetVelocity = glm::mix(targetVelocity, (target->Position() - targetWasAt) / dt, dt / kReactionSeconds);
    }
    if (target) targetWasAt = target->Position();
}

// Needs a target. The flight time is that to where the target is now: 6 away at a bullet speed of
// 12 is half a second, so a target running at 4 is led by 2.
Vec3 Pilot::leadPoint() const {
    const float flight = Distance(me->Position(), target->Position()) / me->perksProgress->Spell()->bulletSpeed;
    return target->Position() + targetVelocity * flight;
}

bool Pilot::hasClearShot() const {
    const Vec3 from = me->Position(), to = leadPoint();
    const Vec3 aim = Towards(from, to);
    // Aiming is also a step, so a shot is refused if that step is worse than standing here by more
    // than 2, as one from clear ground into a trap is.
    if (Distance(from, to) > RangeOf(*me) || dangerAt(from + aim * kStride) > dangerAt(from) + 2) return false;
    // Two rays, 0.3 to either side of the line, so a wall that would catch just the edge of the
    // throw also blocks it.
    return std::ranges::none_of(std::array{-0.3f, 0.3f}, [&](float side) {
        const Vec3 start = from + kUp * 0.7f + glm::cross(kUp, aim) * side;
        return Physics::Raycast(start, aim, Distance(from, to), LayerMask::Named("Obstacles")).has_value();
    });
}

bool Pilot::wantsSkill(size_t slot) const {
    const std::vector<ActionSlot>& skills = me->weapon->Actions();
    if (!target || slot >= skills.size() || skills[slot].actionDelayCounter > 0) return false;
    const float distance = Distance(me->Position(), target->Position());
    // 1 is straight ahead, 0 sideways and -1 directly behind.
    const float facing = glm::dot(me->node->Forward(), Towards(me->Position(), target->Position()));
    switch (skills[slot].action->type) {
        using enum PerkType;
        // These two are for escape: the enemy is close and behind, and the spot 3 ahead is
        // walkable and clear of traps.
        case Dash:
        case ShadowDash: return distance < 4 && facing < 0 && dangerAt(me->Position() + me->node->Forward() * 3.0f) < 1;
        case AttackDash: return distance < 3.5f && facing > 0.9f;
        case MeleeAttack:
        case MeleeStun: return distance < 2.4f && facing > 0.5f;
        case CircleAttack:
        case Frostbite: return distance < 3.8f;
        case Wall: return distance < 7 && facing > 0.9f;
        default: return distance < 7;
    }
}

Vec3 Pilot::wish() const {
    const Vec3 here = me->Position();
    // A positive excess implies that there is a ring, so it can be used unchecked.
    if (RingExcess(here) > 0) return wayTo(GameCore::GameMode->Ring()->Center());

    // Without a target the threat is infinitely far, and whatever errand finds is worth fetching.
    const float threat = target ? Distance(here, target->Position()) : INFINITY;
    const std::optional<Vec3> prize = errand();
    // With the target 8 away, a prize must be nearer than 5.25.
    if (prize && Distance(here, *prize) < threat - kComfortableDistance / 2) return wayTo(*prize);
    if (!target) {
        // Off-screen enemies count here, unlike in look, so the hero can walk towards a fight.
        const std::vector<Character*> enemies = EnemiesOf(*me);
        return enemies.empty() ? wayTo(Vec3(0)) : wayTo(enemies.front()->Position());
    }
    if (me->weapon->chosenSlot().hasWeaponInHands()) return wayTo(target->Position());

    // While reloading it circles, which spoils the aim of whoever throws straight at it.
    const Vec3 away = Towards(target->Position(), here), side = glm::cross(kUp, away);
    // The side that fits the present course is kept, so the circling doesn't flip at each thought.
    // At 2.5 from the target the pull away is 1.5, at 5.5 it is zero, and from 6.1 on it is a
    // slight pull inwards.
    return Normalized((glm::dot(side, course) < 0 ? -side : side) +
                      away * glm::clamp((kComfortableDistance - threat) / 2, -0.3f, 1.5f));
}

// The nearest thing worth picking up, with health counted as nearer than it is.
std::optional<Vec3> Pilot::errand() const {
    std::optional<Vec3> best;
    float bestCost = INFINITY;
    const auto consider = [&](Vec3 place, float appeal) {
        // Health 6 away costs 1, as much as a pellet 1 away.
        const float cost = Distance(me->Position(), place) / appeal;
        if (cost >= bestCost || !IsOnScreen(place) || RingExcess(place) > 0 || dangerAt(place) > 2) return;
        best = place;
        bestCost = cost;
    };
    for (const HealthItem* item : GameCore::Healths->OnBoard()) {
        const bool useful =
            !item->taken && (!item->owner || item->owner == me) && me->perksProgress->HealthShare() < 0.85f;
        if (useful) consider(Flat(item->node->Position()), 6);
    }
    Collider* nearby[16];
    for (const Collider* collider : Physics::OverlapSphere(me->Position(), 8, LayerMask::Named("Pickups"), nearby)) {
        const auto* crystal = collider->node->GetInParents<PortalCrystal>();
        if (crystal && !crystal->taken) consider(Flat(crystal->node->Position()), 3);
    }
    // After a while alone, with an enemy still alive somewhere, stands and pellets no longer
    // tempt, so wish can go hunting.
    if (secondsAlone > kSecondsBeforeHunting && !EnemiesOf(*me).empty()) return best;

    if (const Node* stand = GameCore::Bonuses->GetBonusInRaius(me->Position(), 8)) consider(stand->Position(), 4);
    // A pellet is taken from the grid point that it lies near.
    for (const auto& [cell, pellet] : GameCore::Bonuses->Pellets()) {
        // A pellet at 5.3 belongs to the grid point at 6.
        if (pellet) consider(Flat(glm::round(pellet->Position() / 2.0f) * 2.0f), 1);
    }
    return best;
}

Vec3 Pilot::wayTo(Vec3 goal) const {
    std::vector<Vec3> corners;
    Navigation::FindPath(me->Position(), goal, corners);
    // Corners within half a unit are passed over, as they give no useful direction. If none is
    // left, it heads straight for the goal.
    const auto next =
        std::ranges::find_if(corners, [&](Vec3 corner) { return Distance(me->Position(), corner) > 0.5f; });
    return Towards(me->Position(), next != corners.end() ? *next : goal);
}

Vec3 Pilot::safestCourse(Vec3 wished) const {
    // A zero wish would make all the courses below zero and leave nothing to choose between.
    if (wished == Vec3(0)) wished = me->node->Forward();
    const auto merit = [&](Vec3 direction) {
        const Vec3 step = me->Position() + direction * kStride;
        // Going straight scores 1 and sideways 0. If the way ahead is not walkable, 1 - 1.5 loses
        // to a free course 67.5 degrees off, worth 0.38. The small share for the present course
        // settles near ties, so the hero doesn't waver.
        return glm::dot(direction, wished) + 0.1f * glm::dot(direction, course) - dangerAt(step);
    };
    std::array<Vec3, kCourses> courses;
    // Steps of 22.5 degrees, beginning with the wish itself, which therefore wins a tie.
    for (int i = 0; i < kCourses; ++i) courses[i] = AngleAxis(360.0f * static_cast<float>(i) / kCourses, kUp) * wished;
    return std::ranges::max(courses, {}, merit);
}

// 1 is about as bad as going at right angles to the wish.
float Pilot::dangerAt(Vec3 point) const {
    float danger = Navigation::SamplePosition(point, 0.35f) ? 0 : 1.5f;
    danger += 0.6f * std::max(0.0f, RingExcess(point));
    // Inside its reach a trap adds at least 3.25, more than the 2.2 that can lie between the best
    // and worst directions, so a course clear of danger is preferred to it.
    for (const Vec3& trap : traps) danger += Distance(point, trap) < kTrapReach ? 4 - Distance(point, trap) / 2 : 0;
    return danger;
}

}  // namespace Zorvane
