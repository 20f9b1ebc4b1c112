/*
 * Moves a fighter and runs its periodic work on three clocks. updateDelta works out velocity each
 * frame from input, pushes and dashes; updateFixed applies it to the body and lets the pushes
 * fade; onSecondUpdate handles play time, ring poison, the flame aura and removal of the body. The
 * velocity field links the first two, so whatever must stop the fighter has to zero it or be
 * tested in updateFixed.
 */
#include "core/core.h"
#include "core/global_events.h"
#include "core/utils.h"
#include "data/game_settings.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/system/clock.h"
#include "fighter/char_skin.h"
#include "fighter/char_weapon.h"
#include "fighter/character.h"
#include "fighter/fighter_query.h"
#include "fighter/passives_trigger.h"
#include "fighter/player_input.h"
#include "fighter/tutorial_coach.h"
#include "match/arena/battle_royale_ring.h"
#include "match/game_core.h"
#include "match/game_states.h"
#include "match/hazards/battle_area.h"
#include "match/modes/game_mode_base.h"
#include "match/pun_connection.h"
#include "ui/lobby/offers/ui_developer_message.h"
#include "ui/match/ui_confirm_game_bonus_ads.h"
#include "ui/popups/ui_ads_loading.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

constexpr float kSlowedFactor = 0.3f;
constexpr float kAstralFactor = 1.5f;
constexpr float kHasteBonus = 1.5f;
// Pellets and the run animation are looked at once in so many physics steps.
constexpr int kSlowStepPeriod = 5;
constexpr float kSecondsUntilBodyGoes = 2;
constexpr float kRingPoisonShare = 0.1f;

// Shrinks the length at a constant rate and stops at zero: a velocity of 10 with perSecond 5 is
// gone after 2 seconds. It assumes one call per physics step.
Vec3 Decayed(Vec3 velocity, float perSecond) { return MoveTowards(velocity, Vec3(0), perSecond * Clock::kStep); }

}  // namespace

void Character::OnEnable() {
    GlobalEvents::onUpdateDelta.Subscribe(this, &Character::updateDelta);
    GlobalEvents::onFixedUpdate.Subscribe(this, &Character::updateFixed);
    GlobalEvents::onSecondUpdate.Subscribe(this, &Character::onSecondUpdate);
}

void Character::OnDisable() {
    GlobalEvents::onUpdateDelta.Unsubscribe(this);
    GlobalEvents::onFixedUpdate.Unsubscribe(this);
    GlobalEvents::onSecondUpdate.Unsubscribe(this);
}

// Slowdowns multiply. A base of 5 plus a perk of 1 gives 6, frost makes it 1.8, and dirt on top
// 0.54. Haste is not included here; steer adds it afterwards, so neither slowdown shrinks it.
float Character::GetMoveSpeed() const {
    return (charConfigs.moveSpeed + perksProgress->GetPerkValue(PerkType::MoveSpeed)) * moveSpeedFactor *
           (isFrosted ? kSlowedFactor : 1) * (isDirted ? kSlowedFactor : 1) * (IsAstralForm ? kAstralFactor : 1) *
           passivesTrigger->GetPursuiteFactor() * passivesTrigger->GetExcitementFactor();
}

// Replaces the previous factor instead of multiplying with it, so two effects that both use it do
// not add up.
void Character::SetMoveSpeedFactor(float factor) {
    moveSpeedFactor = factor;
    updateMoveSpeed();
}

Vec3 Character::ToWorldDirection(Vec2 move) const {
    const Vec3 localMoveInput{move.x, 0, move.y};
    return Normalized(forwardDirection->Rotation() * localMoveInput);
}

Vec2 Character::ToMoveInput(Vec3 direction) const {
    // The conjugate of a unit quaternion is its inverse, so this undoes ToWorldDirection. Height
    // is dropped only after normalising, so a sloping direction yields a vector shorter than 1.
    const Vec3 local = Normalized(glm::conjugate(forwardDirection->Rotation()) * direction);
    return {local.x, local.z};
}

bool Character::blockInput() const {
    const UICore& ui = *Core::UI;
    return isMine() && (ui.developerMessage->Active() || ui.confirmGameBonusAds->Active() || ui.loadingAds->Active());
}

void Character::updateDelta(float dt) {
    skin->UpdateShadow();
    if (isVictory || !Initialized) return;
    input->update(dt);
    if (!GameStates::IsPlaying()) {
        // updateFixed does not check the game state and would go on moving the body with the last
        // velocity.
        velocity = Vec3(0);
        return;
    }
    if (!Spawned || isDead()) return;

    steer(dt);
    // Added after steering, so a stunned or blocked fighter can still be pushed around.
    velocity += collisionVelocity + dashVelocity;
    weapon->update(dt);
    countDistance();
    leaveFieryFootprints();
    updateStatuses(dt);
    // A status may just have killed the fighter, and the steps below are for the living.
    if (isDead()) return;
    applyPowerUps(dt);
    updateCloudParticles(dt);
}

// A fighter always runs the way it faces, so a sharp turn is a short arc.
void Character::steer(float dt) {
    velocity = Vec3(0);
    if (input->Move == Vec2(0) || isStuned || isWhirlActive || teleportTaken || blockInput()) return;
    rb->SetRotation(RotateTowards(rb->Rotation(), LookRotation(ToWorldDirection(input->Move)), turnSpeed * dt));
    // Follows the facing, not the input, and turnSpeed limits how fast the facing catches up.
    velocity = node->Forward() * (moveSpeed + (isHastePowerUpActive ? kHasteBonus : 0));
    if (isMine()) TutorialCoach::OnPlayerMoved();
}

void Character::countDistance() {
    GameCore::AddMeters(viewID, Utils::GetPlanarDistance(rb->Position(), lastPosition));
    lastPosition = rb->Position();
}

// Dust rises at the start of a run and after a sharp turn.
void Character::updateCloudParticles(float dt) {
    constexpr float kSharpTurn = 50, kDustySeconds = 0.3f, kPuffPeriod = 0.07f;

    const float angle = SignedAngle(input->Move, {0, 1});
    // Standing still counts as a restart every frame, which holds the run timer at one dt. The
    // dusty 0.3 seconds therefore begin with the first moving frame. With frames of 0.02 seconds a
    // puff comes on every fourth, at 0.08.
    const bool restart = Approximately(glm::length(velocity), 0) || std::abs(angle - prevAngle) > kSharpTurn;
    prevAngle = angle;
    nonZeroVelocityTimer = (restart ? 0 : nonZeroVelocityTimer) + dt;
    cloudParticlesTimer += dt;
    if (!restart && nonZeroVelocityTimer < kDustySeconds && cloudParticlesTimer > kPuffPeriod) {
        effects.cloudParticles->Emit(1);
        cloudParticlesTimer = 0;
    }
}

void Character::SpawnStepParticles(int stepType) {
    ParticleSystem& foot = *effects.stepsParticles.at(stepType == 1 ? 0 : 1);
    foot.startRotation = node->Yaw();
    foot.startSize = 0.6f;
    foot.Emit(1);
    effects.cloudParticles->Emit(1);
}

void Character::leaveFieryFootprints() {
    constexpr float kSeconds = 4, kDamageShare = 0.2f;

    // A new patch is laid only after moving more than 1 unit from the last one, so standing still
    // does not pile up fire.
    if (!fieryFootprints || glm::distance(Position(), prevFieryFootprints) <= 1) return;
    prevFieryFootprints = Position();
    auto* area = Core::GetFromPool<BattleArea>(Core::GameSettings->Prefabs.fireAreaSquare.Name());
    // A fifth of the weapon's damage, cut to a whole number: 104 gives 20.8 and so 20.
    area->Init(this, Position(), kSeconds, TruncateToLong(kDamageShare * weapon->getFinalDamage()), 1);
    area->node->SetRotation(node->Rotation());
}

void Character::updateFixed() {
    if (isVictory) return;
    const bool slowStep = ++stepCounter >= kSlowStepPeriod;
    if (slowStep) stepCounter = 0;
    // Runs before the check for death, so an old push does not wait to carry the fighter off after
    // a respawn.
    collisionVelocity = Decayed(collisionVelocity, collisionVelocityDecrease);
    dashVelocity = Decayed(dashVelocity, dashVelocityDecrease);
    if (!Spawned || isDead()) return;

    rb->SetAngularVelocity(Vec3(0));
    // The physics engine's own velocity is cleared each step, leaving MovePosition as the one
    // source of movement.
    rb->SetVelocity(Vec3(0));
    const bool carriedBySpell = isStoneForm || isWhirlActive;
    if (velocity != Vec3(0) && !carriedBySpell) rb->MovePosition(Position() + velocity * Clock::kStep);
    if (slowStep && isMine()) checkPoints();
    updateTraps(Clock::kStep);
    updatePowerUpTimers(Clock::kStep);
    if (slowStep) {
        // Compares positions five steps apart, so the run animation follows real movement and
        // stops when a wall holds the fighter in place.
        skin->UpdateRun(Utils::GetPlanarDistance(Position(), prevPosition) > 0.01f, false);
        prevPosition = Position();
    }
    skin->UpdateBullets();
}

void Character::onSecondUpdate() {
    if (isMine()) TutorialCoach::CheckKills(*this);
    if (isVictory || !Initialized || !GameStates::IsPlaying()) return;
    GameCore::AddTime(viewID, 1);

    if (isDead()) {
        // Counting from zero, the first two ticks return and the third hides the body.
        if (++deathTimer <= kSecondsUntilBodyGoes) return;
        SetActive(false);
        disableAllEffects();
    } else if (Spawned) {
        if (isOutsideRing()) {
            // With 1000 maximum health the poison strength is 100. The null source means nobody is
            // named as the attacker.
            addStatus<CharStatusPoison>(CharStatusPoison::kSeconds, CharStatusPoison::kPeriod,
                                        Scaled(perksProgress->maxHealth, kRingPoisonShare), nullptr);
        }
        burnWithFlameAura();
    }
}

bool Character::isOutsideRing() const {
    const BattleRoyaleRing* ring = GameCore::GameMode->Ring();
    // Modes without a ring return null here. Once the game has ended or the fighter is on the
    // island, the ring no longer hurts.
    return ring && !PUNConnection::GameEnded && !isCharOnIsland && ring->IsOutside(Position());
}

void Character::burnWithFlameAura() {
    constexpr float kRadius = 4, kRagdollPower = 30;

    if (flameAuraDamage <= 0) return;
    effects.flameAuraParticles->Play();
    for (Character* target : EnemiesWithin(*this, Position(), kRadius)) {
        // Going through ApplyHit gives the aura critical hits, quad damage and bullet poison like
        // any other hit, once per second for each enemy in range.
        ApplyHit(target, flameAuraDamage, DamageSource::Aoe, Normalized(target->Position() - Position()),
                 kRagdollPower);
    }
}

}  // namespace Zorvane
