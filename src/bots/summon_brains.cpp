/*
 * Drives summoned creatures, whose strength is worked out from their owner's when their gear is
 * rolled. The shared update ends a summon that has lost its owner, refreshes the aim and the
 * timers, and then hands over to the step of the zombie or the elemental.
 */
#include "bots/summon_brains.h"

#include "bots/summon_controller.h"
#include "core/core.h"
#include "core/utils.h"
#include "data/game_data.h"
#include "engine/base/random.h"
#include "fighter/char_weapon.h"
#include "fighter/character.h"

namespace Zorvane {
namespace {

constexpr int kSummonWeaponId = 21;
constexpr float kSummonShotsPerSecond = 0.25f;

constexpr float kZombieLeash = 7;
constexpr float kBitePeriod = 0.5f;
constexpr float kBiteReach = 2;
constexpr int kBiteDamage = 25;
constexpr float kBiteRagdollPower = 50;

}  // namespace

Character* BotLogicSummon::owner() const { return character->Summoner(); }

bool BotLogicSummon::mayTarget(const Character& other) const { return character->IsEnemyOf(other); }

StatsContainer BotLogicSummon::rollEquipment() {
    // Holds the health share, the damage share and the speed, in that order; at() throws if one is
    // missing. An owner's damage of 150 with a share of 0.25 gives 37, as the fraction is cut off.
    const std::vector<float>& values = character->Summon->values;
    StatsContainer stats{.damage = TruncateToLong(owner()->weapon->getFinalDamage() * values.at(1)),
                         .shotsPerSecond = kSummonShotsPerSecond,
                         .health = Scaled(owner()->perksProgress->maxHealth, values.at(0)),
                         .moveSpeed = values.at(2)};
    if (const SkinData* hero = Core::GameData->FindSkin(heroId)) {
        stats.AddSkinPerks(hero->perks);
        c->skinId = heroId;
    }
    c->weaponId = kSummonWeaponId;
    return stats;
}

void BotLogicSummon::update(float deltaTime) {
    // Comes before step, because the zombie's step uses the owner without a null check.
    if (!character->isDead() && (!owner() || owner()->isDead())) character->Suicide();
    if (character->isDead()) return;
    updateAimError(deltaTime, 0.25f);
    beginStep(deltaTime);
    step(deltaTime);
}

void BotLogicZombie::onSpawned() {
    BotLogicHunter::onSpawned();
    maxChaseDistance = Random.Range(8.0f, 12.0f);
    character->SetMoveSpeedFactor(0.8f);
    character->SetHealthPercent(1);
}

void BotLogicZombie::step(float dt) {
    // The leash goes before everything else, even the ring: beyond 7 units the zombie drops its
    // target and walks to a point around its owner.
    if (!Utils::CheckPlanarDistance(Position(), owner()->Position(), kZombieLeash)) return wander();
    if (escapeRing()) return;
    updateTarget(dt);
    targetPlayer ? attack(dt) : wander();
}

void BotLogicZombie::attack(float dt) {
    faceTarget();
    // The timer grows on every call with a target and is reset only by a bite, so a zombie that
    // has waited long enough bites as soon as it gets within reach.
    if ((zombieAttackTimer += dt) <= kBitePeriod ||
        !Utils::CheckPlanarDistance(Position(), targetPlayer->Position(), kBiteReach))
        return;
    zombieAttackTimer = 0;
    character->ApplyHit(targetPlayer, kBiteDamage, Character::DamageSource::Weapon, character->node->Forward(),
                        kBiteRagdollPower);
}

void BotLogicZombie::chooseDestination() {
    tryPathsTo([this] { return randomPointAround(owner()->Position(), 4, 10); });
}

void BotLogicElemental::onSpawned() {
    BotLogicHunter::onSpawned();
    maxChaseDistance = 15;
    // faceTarget works by moving towards the target, so a speed factor of 0 leaves only the turn.
    character->SetMoveSpeedFactor(0);
    character->SetHealthPercent(1);
}

void BotLogicElemental::step(float dt) {
    updateTarget(dt);
    if (!targetPlayer) return;
    faceTarget();
    throwIfLinedUp(1);
}

}  // namespace Zorvane
