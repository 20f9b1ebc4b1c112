/*
 * Starts a fighter's active skills. A timed skill hands its end time, its present state and a way
 * to undo it to `lastFor`, and then switches the state on, so that overlapping uses last until the
 * latest end. Strikes show an effect and leave the hits to the weapon, while zombies and
 * elementals are spawned by `GameCore::Bots`.
 */
#include "bots/bots_manager.h"
#include "core/core.h"
#include "data/game_settings.h"
#include "engine/particles/particle_system.h"
#include "fighter/char_weapon.h"
#include "fighter/character.h"
#include "match/game_core.h"
#include "match/hazards/magic_wall.h"

namespace Zorvane {
namespace {

// Covers both the undead state and the punch bonus of a dash, so each outlasts the trail by half a
// second.
constexpr float kDashPowerSeconds = 1;
constexpr float kDashTrailSeconds = 0.5f;
constexpr float kStrikeEffectSeconds = 1;
constexpr int kZombiesPerCall = 3;

const AudioSettings& Sounds() { return Core::GameSettings->Audio; }

}  // namespace

void Character::showFor(Node* effect, float seconds) {
    // Each effect node has its own entry, so skills that share a node also share its end: a melee
    // strike during a longer stun doesn't hide the effect early. `IsActive` has to be read before
    // the node is switched on, or an `Expiry` would take a stale end for a running one. Shown for
    // 1 second and again 0.2 seconds later for 0.5, the node stays on until 1.0, not 0.7.
    lastFor(shownEnds[effect], effect->IsActive(), seconds, [effect] { effect->SetActive(false); });
    effect->SetActive(true);
}

void Character::Dash(float power, bool makesUndead, bool attack, float damageFactor) {
    // Replaces the velocity of a dash still under way; the two don't add up.
    dashVelocity = node->Forward() * power;
    if (makesUndead) {
        lastFor(undeadEnd, undead, kDashPowerSeconds, [this] { undead = false; });
        undead = true;
    }
    if (attack) {
        // A bonus above zero is itself the sign that one is running. A second attack dash replaces
        // the amount, and the later of the two ends clears it. Final damage of 40 with a factor of
        // 1.5 adds 60.
        lastFor(punchEnd, addPunchDamage > 0, kDashPowerSeconds, [this] { addPunchDamage = 0; });
        addPunchDamage = RoundToInt(weapon->getFinalDamage() * damageFactor);
    }

    // Undead takes precedence over attack when a dash is both, and the choice of sound below
    // follows the same order.
    ParticleSystem* trail = makesUndead ? effects.shadowDashParticles
                            : attack    ? effects.attackDashParticles
                                        : effects.dashParticles;
    // Clears what an earlier dash left in the same system before the trail starts again.
    trail->Clear();
    showFor(trail->node, kDashTrailSeconds);
    trail->Play();
    PlaySound(attack && !makesUndead ? Sounds().AttackDashSFX : Sounds().DashSFX);
}

void Character::BuildWall(const PerkData* perk) {
    Core::GetFromPool<MagicWall>(Core::GameSettings->Prefabs.magicWallPrefab.Name())->Config(this, perk, true);
    PlaySound(Sounds().ShieldSFX);
}

void Character::ActivateShield(float duration) {
    // The graphics node carries the shield's duration: it is hidden when the last overlapping
    // activation ends.
    showFor(effects.shieldGraphics->node, duration);
    effects.shieldGraphics->Config(this, nullptr, false);
    PlaySound(Sounds().ShieldSFX);
}

void Character::StartInvisiable(float time) {
    // `IsInvisiable` must be passed before the setter changes it, since `lastFor` needs the state
    // from before this call. Astral form and rage follow the same order.
    lastFor(invisibilityEnd, IsInvisiable, time, [this] { SetInvisiable(false); });
    SetInvisiable(true);
    effects.invisiableParticles->Play();
    PlaySound(Sounds().BuffSFX);
}

void Character::StartAstralForm(float time) {
    lastFor(astralFormEnd, IsAstralForm, time, [this] { SetAstralForm(false); });
    SetAstralForm(true);
    PlaySound(Sounds().BuffSFX);
}

void Character::StartRage(float duration) {
    lastFor(rageEnd, IsRage, duration, [this] { SetRage(false); });
    SetRage(true);
    PlaySound(Sounds().BuffSFX);
}

void Character::MeleeMagicHit(float damageFactor) {
    showFor(effects.meleeActionEffect, kStrikeEffectSeconds);
    weapon->AttackEnemiesInFromOfMe(damageFactor);
    PlaySound(Sounds().MeleeAttackSFX);
}

void Character::MeleeStunHit(float duration) {
    // `duration` sets how long the effect is shown; the weapon's stun call takes no length from
    // here. The same holds for the frost hit.
    showFor(effects.meleeActionEffect, duration);
    weapon->StunEnemiesInFromOfMe();
}

void Character::CircleMagicHit(float damageFactor) {
    showFor(effects.circleActionEffect, kStrikeEffectSeconds);
    weapon->AttackEnemiesAroundMe(damageFactor);
    PlaySound(Sounds().CircleAttackSFX);
}

void Character::CircleFrostHit(float duration) {
    showFor(effects.frostbiteEffect, duration);
    weapon->StunEnemiesAroundMe();
    PlaySound(Sounds().FrostbiteSFX);
}

void Character::SummonZombie(const std::vector<float>& values) {
    for (int i = 0; i < kZombiesPerCall; ++i) GameCore::Bots->SpawnZombie(this, values);
}

void Character::SummonElemental(const std::vector<float>& values) { GameCore::Bots->SpawnElemental(this, values); }

}  // namespace Zorvane
