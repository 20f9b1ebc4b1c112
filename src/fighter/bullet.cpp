/*
 * Flies one pooled projectile from its throw to its return. `TakeAt` fetches and places a copy;
 * `Throw` then resets what the last flight left behind and reads the perks that steer this one.
 * While it flies, `updateBullet` adds up the distance and runs the spell's behaviours, and
 * contacts lead to `touchObstacle`, `rebound`, `playerHit` or `endFlight`. `halt` sets `stop`,
 * after which contacts are ignored and a timer runs until the copy goes back to the pool.
 */
#include "fighter/bullet.h"

#include <algorithm>

#include "core/core.h"
#include "data/spells_data.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "fighter/char_skin.h"
#include "fighter/char_weapon.h"
#include "fighter/character.h"
#include "fighter/fighter_query.h"
#include "fighter/passives_trigger.h"
#include "match/game_core.h"
#include "match/hazards/blood_effect.h"
#include "match/hazards/magic_wall.h"
#include "match/weapon_effect_pivot.h"

namespace Zorvane {
namespace {

const ComponentType<Bullet> componentType;

constexpr float kBotSpeedFactor = 0.8f;
constexpr float kInstantSpeed = 100;
constexpr float kFragmentSpeed = 3;
constexpr float kViewSlideSpeed = 10;
constexpr float kLingerSeconds = 2;
constexpr float kBurnInRadiusHitFactor = 0.75f;
// Lets a fighter with its back to a wall throw.
constexpr float kDistanceBeforeObstacles = 0.25f;

// `Throw` switches the effect nodes off, so a node has to be active again before its effect plays.
void PlayEffect(ParticleSystem* effect) {
    if (!effect) return;
    effect->node->SetActive(true);
    effect->Play();
}

}  // namespace

void Bullet::Describe(Fields& fields) {
    // A projectile may lack any of these four, so the uses below allow for null.
    fields.Optional("explosion", explosion);
    fields.Optional("penetrationFx", penetrationFx);
    fields.Optional("castSound", castSound);
    fields.Optional("impactSound", impactSound);
}

void Bullet::OnCreate() {
    obstaclesLayer = Layer::Named("Obstacles");
    obstaclesMask = LayerMask::Named("Obstacles");
    rb = node->Get<RigidBody>();
    pivot = node->Children().at(0);
    bulletView = pivot->Children().at(0);
    weaponEffect = node->GetInChildren<WeaponEffectPivot>();
    trails = node->GetAllInChildren<Trail>();
    // Taken once, before any throw moves or scales the model. `Throw` scales from `baseScale` and
    // not from the current scale, so sizes do not build up as the copy is reused.
    basePosition = bulletView->LocalPosition();
    baseScale = bulletView->LocalScale().x;
}

Bullet* Bullet::TakeAt(const SpellData& spell, Vec3 position) {
    Bullet* bullet = Core::GetFromPool<Bullet>(spell.GetProjectileName());
    bullet->rb->SetPosition(position);
    return bullet;
}

void Bullet::Throw(const SpellData* thrown, Vec3 direction, Vec3 startPosition, float distance, Character* thrower,
                   Character* spared, float factor, bool isSplit) {
    spell = thrown;
    owner = thrower;
    dontTouchThisCharacter = spared;
    isSplited = isSplit;
    // Cleared on each throw, so a wave has to set it after calling `Throw`.
    waveParentBullet = nullptr;
    stoneFormBotTarget = nullptr;
    hitPlayers.clear();
    whirlChars.clear();
    // Needs `spell` and `owner` from above, and fills the perk pointers that the lines below test.
    readSwitches();

    damageFactor = factor;
    // The factors multiply: a bonus of 1.2 on a factor of 1, with the radius perk, gives 1.2 *
    // 0.75 = 0.9. Whirl comes last because it replaces the product with zero.
    if (const SpellPerk* bonus = spell->GetPerkData(PerkType::BonusDamage)) damageFactor *= bonus->value;
    if (damageInRadiusPerk) damageFactor *= kBurnInRadiusHitFactor;
    if (whirlPerk) damageFactor = 0;
    snowBallFactor = 1;

    const PerksProgress& progress = *owner->perksProgress;
    const float usualSpeed =
        spell->bulletSpeed * (owner->isBot() ? kBotSpeedFactor : 1) * progress.GetPerkValue(PerkType::BulletSpeed);
    // The rotation comes first, as the velocity is taken along `Forward`.
    rb->SetRotation(LookRotation(direction));
    // Being a fragment outranks the instant perk, and neither speed is scaled. Otherwise a spell
    // speed of 10 with a perk value of 1 gives 10 for a player and 8 for a bot.
    rb->SetVelocity(node->Forward() * (isSplit ? kFragmentSpeed : instaBulletPerk ? kInstantSpeed : usualSpeed));
    maxDistance = distance * (isSplit ? 1 : progress.GetPerkValue(PerkType::ThrowDistance));
    distanceCounter = fireAreaPrevSpawnDistance = 0;
    fireAreaTrailIndex = 0;
    // Distance counts from where the copy itself stands; `startPosition` moves only the visible
    // model.
    prevPosition = node->Position();
    stop = false;

    for (const ParticleSystem* effect : {explosion, penetrationFx}) {
        if (effect) effect->node->SetActive(false);
    }
    // Turned back before the model is placed, since turning it afterwards would swing the model
    // away from `startPosition`.
    pivot->SetLocalRotation(kNoRotation);
    bulletView->SetPosition(startPosition);
    bulletView->SetLocalScale(progress.GetPerkValue(PerkType::BulletSize) * Character::scaleFactor * baseScale);
    pivot->SetActive(true);
    // Comes after the model is placed, because each trail takes its first point from where its
    // node is now.
    setActiveTrails(true);
    if (weaponEffect) weaponEffect->SetActiveQuadPowerUpEffect(owner->isQuadDamagePowerUpActive);
    if (stoneFormPerk) owner->SetActiveStoneForm(true, stoneFormPerk);
}

void Bullet::PlayCastSound() const {
    if (castSound) castSound->Play();
}

void Bullet::readSwitches() {
    using enum PerkType;
    const auto throwerHas = [this](PerkType type) { return owner->perksProgress->GetPerkLevel(type) > 0; };
    isActiveObstaclesPenetration = throwerHas(BulletObstaclesPenetration);
    isActivePlayersPenetration = throwerHas(BulletPlayersPenetration);
    // Either the thrower's progress or the spell itself can grant the rebound.
    isActiveObstaclesRebound = throwerHas(BulletObstaclesRebound) || spell->GetPerkData(BulletObstaclesRebound);

    autoAim = spell->GetPerkData(AutoAim);
    playersPenetrationSpell = spell->GetPerkData(PlayersPenetration);
    obstaclesPenetrationSpell = spell->GetPerkData(ObstaclesPenetration);
    fireTrailSpell = spell->GetPerkData(FireTrail);
    snowballPerk = spell->GetPerkData(Snowball);
    instaBulletPerk = spell->GetPerkData(InstaBullet);
    damageInRadiusPerk = spell->GetPerkData(BurnInRadius);
    lightningInRadiusPerk = spell->GetPerkData(LightningInRadius);
    whirlPerk = spell->GetPerkData(Whirl);
    // A thrower can ride only one stone.
    stoneFormPerk = owner->isStoneForm ? nullptr : spell->GetPerkData(StoneForm);
}

void Bullet::setActiveTrails(bool active) {
    for (Trail* trail : trails) {
        // Without this a reused copy would draw a streak from where its last flight ended.
        trail->Clear();
        trail->SetEnabled(active);
        // A fast projectile is far from its thrower by the first frame.
        if (active) trail->AddPoint(trail->node->Position());
    }
}

void Bullet::DestroyBullet() {
    Core::ReturnToPool(node);
    setActiveTrails(false);
}

void Bullet::OnDisable() {
    stop = true;
    releaseWhirlChars();
    // A copy that was never thrown has no owner to tell.
    if (!owner) return;
    owner->skin->onBulletDestroyed(this);
    // A stone that is taken out of the air lets its rider go.
    if (std::exchange(stoneFormPerk, nullptr) && owner->isStoneForm) owner->SetActiveStoneForm(false, nullptr);
}

void Bullet::releaseWhirlChars() {
    // The list is emptied before the calls, so a second release, such as the one in `OnDisable`
    // after an explosion, finds nothing left to do.
    for (Character* caught : std::exchange(whirlChars, {})) {
        if (caught) caught->SetWhirlActive(false);
    }
}

void Bullet::updateBullet(float dt) {
    // A thrower is destroyed only with its scene.
    if (!GameCore::IsHere() || !owner) return DestroyBullet();
    if (stop) {
        if ((returnTimer -= dt) < 0) Core::ReturnToPool(node);
        return;
    }

    // The exchange stores the new position and returns the old one, which gives the length of the
    // last step. Adding steps, instead of measuring from the start, makes turns and rebounds use
    // up range too.
    distanceCounter += glm::distance(std::exchange(prevPosition, node->Position()), node->Position());
    if (distanceCounter > maxDistance) endFlight();
    // At 0.02 seconds a frame, the model closes at most 10 * 0.02 = 0.2 units of the gap.
    bulletView->SetLocalPosition(MoveTowards(bulletView->LocalPosition(), basePosition, kViewSlideSpeed * dt));
    // Also runs in the frame that ended the flight, with `stop` already set.
    updateBehaviours(dt);
}

void Bullet::endFlight() {
    halt();
    // The null target means that no fighter was struck.
    runExplosion(true, nullptr);
}

void Bullet::halt() {
    stop = true;
    returnTimer = kLingerSeconds;
    rb->SetVelocity(Vec3(0));
}

void Bullet::OnTriggerEnter(Collider& other) {
    if (stop || isSplited || !owner) return;
    Character* fighter = FighterOf(other);
    if (other.node->layer == obstaclesLayer) {
        touchObstacle();
        // `touchObstacle` does not end a flight that can rebound, so the projectile is still
        // moving here.
        if (isActiveObstaclesRebound) rebound();
    } else if (fighter && !fighter->isDead() && fighter != owner && fighter != dontTouchThisCharacter) {
        // A fighter in astral form is flown through without being recorded, so a later contact can
        // still hit it.
        if (!fighter->IsAstralForm) playerHit(fighter);
    } else if (const MagicWall* wall = other.node->Get<MagicWall>(); wall && wall->owner != owner) {
        endFlight();
    }
}

// For one that started inside an obstacle.
void Bullet::OnTriggerStay(Collider& other) {
    // The rebound is left out here: repeated during one contact, it would turn the projectile
    // round again and again.
    if (!stop && !isSplited && owner && other.node->layer == obstaclesLayer) touchObstacle();
}

// The counter lags a frame behind, in which a fast projectile could be through the wall.
void Bullet::touchObstacle() {
    const bool passes = isActiveObstaclesPenetration || isActiveObstaclesRebound || obstaclesPenetrationSpell;
    // The stretch since the last count is added: with 0.2 counted and 0.1 flown since, 0.3 is over
    // the limit of 0.25, though 0.2 alone is not.
    if (!passes && distanceCounter + glm::distance(prevPosition, node->Position()) > kDistanceBeforeObstacles)
        endFlight();
}

// Off a slanted wall it is mirrored; off any other it goes straight back.
void Bullet::rebound() {
    const Vec3 forward = node->Forward();
    // Starts one unit back, as the projectile may already be inside the obstacle, and so reaches
    // 2.5 units ahead of it.
    const auto hit = Physics::Raycast(node->Position() - forward, forward, 3.5f, obstaclesMask);
    const Vec3 normal = hit ? hit->normal : Vec3(0);
    Vec3 velocity = -rb->Velocity();
    // Both level parts of the normal must exceed the upright one. (0.7, 0, 0.7) is mirrored; (1,
    // 0, 0) is not, since its z only equals its y. A ray that found nothing leaves all three at
    // zero and also sends the projectile straight back.
    if (std::abs(normal.y) < std::abs(normal.x) && std::abs(normal.y) < std::abs(normal.z)) {
        const Vec3 level{normal.x, 0, normal.z};
        // Flying along (1, 0, 0) into a normal of (-0.707, 0, 0.707), the dot product is -0.707
        // and the result is (0, 0, 1), with the speed unchanged.
        velocity = Normalized(forward - 2 * glm::dot(level, forward) * level) * glm::length(velocity);
    }
    rb->SetVelocity(velocity);
    rb->SetRotation(LookRotation(velocity));
}

bool Bullet::hasHit(const Character* target) const {
    return std::ranges::count(hitPlayers, target, &Ref<Character>::Get) > 0;
}

void Bullet::playerHit(Character* target) {
    if (hasHit(target) || !owner->IsEnemyOf(*target) || (waveParentBullet && waveParentBullet->hasHit(target))) return;
    hitPlayers.push_back(target);
    // The parent's list is what the rest of the wave, the parent included, checks before a hit.
    if (waveParentBullet) waveParentBullet->hitPlayers.push_back(target);

    owner->ApplyHit(target, damageShare(damageFactor * snowBallFactor), Character::DamageSource::Weapon,
                    node->Forward(), spell->radgollPower);
    GameCore::Blood->Emit(target->Position() + 0.2f * kUp, ToEuler(node->Rotation()));
    // Applied after the damage is dealt, so it affects only later hits: a value of 0.5 gives
    // shares of 1, 0.5 and 0.25 to three fighters in a row.
    if (const SpellPerk* change = spell->GetPerkData(PerkType::ChangeDamageAfterHit)) damageFactor *= change->value;

    const bool spent = !isActivePlayersPenetration && !playersPenetrationSpell;
    runExplosion(spent, target);
    applyOnHit(target);
    // Passes on the thrower's whole damage and not the share dealt, so even a whirl, whose factor
    // is 0, gives the full amount.
    owner->passivesTrigger->vampiricTrigger(damageShare(1));
    triggerHitPassives();
    if (spent) halt();
}

void Bullet::runExplosion(bool disableBullet, Character* target) {
    // An instant projectile takes the other branch even when spent, so its pivot stays active
    // while it lingers.
    if (disableBullet && !instaBulletPerk) {
        pivot->SetActive(false);
        if (stoneFormPerk) leaveStoneForm();
        releaseWhirlChars();
        PlayEffect(explosion);
    } else {
        PlayEffect(penetrationFx ? penetrationFx : explosion);
    }
    if (impactSound) impactSound->Play();
    // Reached by hits that pass through as well, so it can run several times in one flight.
    applyAtEnd(target);
}

}  // namespace Zorvane
