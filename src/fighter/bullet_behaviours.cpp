/*
 * Runs the spell perks of a flying projectile: at each update in flight, when it strikes a fighter
 * and when it ends. `updateBehaviours` calls the handler of each perk that is set, and the
 * handlers share the projectile's position, its velocity and `distanceCounter`. `applyOnHit` works
 * on the struck fighter and also fills `whirlChars`, which `updateWhirl` then carries along.
 * `applyAtEnd` and `leaveStoneForm` spread harm or fragments around. Damage comes from the owner's
 * weapon as it is when a perk takes effect, not as it was at the throw.
 */
#include <algorithm>

#include "core/core.h"
#include "data/game_settings.h"
#include "data/spells_data.h"
#include "engine/physics/rigid_body.h"
#include "fighter/bullet.h"
#include "fighter/char_weapon.h"
#include "fighter/character.h"
#include "fighter/fighter_query.h"
#include "fighter/passives_trigger.h"
#include "fighter/player_input.h"
#include "match/game_core.h"
#include "match/hazards/battle_area.h"
#include "match/hazards/lightning_controller.h"
#include "match/pickups/healths_items_manager.h"

namespace Zorvane {
namespace {

using Source = Character::DamageSource;

constexpr Vec3 kChestHeight{0, 0.7f, 0};
constexpr float kSeekRange = 6;
constexpr float kSeekPeriod = 0.25f;
constexpr float kFragmentDistance = 2;

const PrefabSettings& Prefabs() { return Core::GameSettings->Prefabs; }

// Drops the height, so that steering towards a fighter does not tip the flight up or down.
Vec3 Level(Vec3 v) { return {v.x, 0, v.z}; }

// True once in every period.
bool Tick(float& timer, float dt, float period) {
    if ((timer += dt) < period) return false;
    // The overshoot is dropped, not carried over. With a period of 0.5 and steps of 0.2 this fires
    // every 0.6 seconds, and it cannot fire twice in one call.
    timer = 0;
    return true;
}

}  // namespace

// The fraction is cut off: a 0.25 share of 150 gives 37. `damageFactor` plays no part in this.
int64_t Bullet::damageShare(float share) const { return TruncateToLong(share * owner->weapon->getFinalDamage()); }

bool Bullet::isTargetOkay(const Character* target) const { return owner->isTargetOkay(target); }

std::vector<Character*> Bullet::targetsWithin(float radius) const {
    return EnemiesWithin(*owner, node->Position(), radius);
}

Character* Bullet::getNearesTarget() const {
    return NearestFighterInView(node->Position(), kSeekRange,
                                [this](const Character* fighter) { return isTargetOkay(fighter); });
}

// Bends the course but keeps the speed: a velocity of (10, 0, 0) with a pull of (0, 0, 1) becomes
// about (7.1, 0, 7.1). A pull that exactly cancels the heading leaves no direction to take, so the
// velocity then stays as it was.
void Bullet::turnBy(Vec3 pull) {
    const Vec3 velocity = rb->Velocity();
    const Vec3 heading = Normalized(Normalized(velocity) + pull);
    if (heading != Vec3(0)) rb->SetVelocity(heading * glm::length(velocity));
}

void Bullet::hitFromAfar(Character* target, float share, float ragdollPower) const {
    owner->ApplyHit(target, damageShare(share), Source::Aoe, Normalized(target->Position() - node->Position()),
                    ragdollPower);
}

void Bullet::triggerHitPassives() const {
    owner->passivesTrigger->passionTrigger();
    owner->passivesTrigger->pursuitTrigger();
    owner->passivesTrigger->adrenalinTrigger();
}

// The share is for the whole burn, which the status divides among its ticks.
void Bullet::ignite(Character* target) const {
    if (const SpellPerk* fire = spell->GetPerkData(PerkType::FireDot)) {
        target->addStatus<CharStatusFireDot>(CharStatusFireDot::kSeconds, CharStatusFireDot::kPeriod,
                                             damageShare(fire->value), owner.Get());
    }
}

// Heals by a share of the damage as calculated, whatever the target really lost.
void Bullet::stealLife(int64_t damage) const {
    if (const SpellPerk* steal = spell->GetPerkData(PerkType::Lifesteal))
        owner->addHealth(Scaled(damage, steal->value));
}

void Bullet::updateBehaviours(float dt) {
    if (autoAim) updateAutoAim(dt);
    if (fireTrailSpell) updateFireTrail();
    if (snowballPerk) updateSnowball();
    if (damageInRadiusPerk) updateBurnInRadius(dt);
    if (lightningInRadiusPerk) updateLightningInRadius(dt);
    // A dead thrower must not be dragged along, so the stone form is the one handler that also
    // asks for a living owner.
    if (stoneFormPerk && !owner->isDead()) updateStoneForm(dt);
    if (whirlPerk) updateWhirl(dt);
}

// The pull is per frame, so it is stronger at a higher frame rate.
void Bullet::updateAutoAim(float dt) {
    if ((autoAimTimer -= dt) <= 0) {
        autoAimTimer = kSeekPeriod;
        autoAimTarget = getNearesTarget();
    }
    // The target is kept for up to 0.25 seconds between searches and may stop being valid in that
    // time, so it is checked before every turn.
    if (isTargetOkay(autoAimTarget))
        turnBy(autoAim->value * Normalized(Level(autoAimTarget->Position() - node->Position())));
}

// Patches lie one unit apart along the path.
void Bullet::updateFireTrail() {
    if (distanceCounter - fireAreaPrevSpawnDistance < 1) return;
    const Vec3 here = node->Position();
    // The first patch lies at the projectile, and a later one lies one unit from the last patch
    // towards it. With the last patch at x = 0 and the projectile at x = 1.3, the next goes to x =
    // 1, so overshoot does not stretch the spacing. One call lays at most one patch.
    fireAreaPrevSpawnPos =
        fireAreaTrailIndex++ == 0 ? here : fireAreaPrevSpawnPos + Normalized(here - fireAreaPrevSpawnPos);
    fireAreaPrevSpawnDistance = distanceCounter;

    auto* area = Core::GetFromPool<BattleArea>(Prefabs().fireAreaSquare.Name());
    area->Init(owner, fireAreaPrevSpawnPos, fireTrailSpell->value, damageShare(fireTrailSpell->value2), 1);
    area->node->SetRotation(node->Rotation());
}

// The size grows with the distance flown: 0.7 at 0, 1 at 3 units and 1.7 at 10. The view rises by
// the same factor, so that it grows upwards instead of into the ground.
void Bullet::updateSnowball() {
    snowBallFactor = distanceCounter / 10 + 0.7f;
    bulletView->SetLocalScale(snowBallFactor);
    bulletView->SetLocalPosition({0, snowBallFactor, 0});
}

// In this perk `value` is the damage share of each half-second tick, `value2` the radius and
// `value3` the ragdoll power.
void Bullet::updateBurnInRadius(float dt) {
    if (!Tick(damageInRadiusTimer, dt, 0.5f)) return;
    for (Character* target : targetsWithin(damageInRadiusPerk->value2))
        hitFromAfar(target, damageInRadiusPerk->value, damageInRadiusPerk->value3);
}

// Here `value` is the radius and `value2` the damage share, unlike in the burn perk. The hit
// passives go off once for each fighter struck, so a crowd sets them off several times in one
// tick.
void Bullet::updateLightningInRadius(float dt) {
    if (!Tick(lightningInRadiusTimer, dt, 1)) return;
    for (Character* target : targetsWithin(lightningInRadiusPerk->value)) {
        hitFromAfar(target, lightningInRadiusPerk->value2, lightningInRadiusPerk->value3);
        triggerHitPassives();
        auto* bolt = Core::GetFromPool<LightningController>(Prefabs().lightning.Name());
        bolt->StartRoutine(bolt->StartFromTo(node->Position() + kChestHeight, target->node));
    }
}

// The thrower rides along and steers: the player by the stick, a bot towards a victim.
void Bullet::updateStoneForm(float dt) {
    owner->rb->MovePosition(node->Position());
    // Scaled by the time step, so steering is about equally strong at different frame rates.
    const float agility = stoneFormPerk->value2 * dt;
    if (owner->isMine()) return turnBy(owner->ToWorldDirection(owner->input->Move) * agility);

    updateStonFormBotTargetTimer += dt;
    // The timer delays only the first search. It is not reset here, so once it has passed 0.25 a
    // bot without a victim searches at each update.
    if (!stoneFormBotTarget && updateStonFormBotTargetTimer > kSeekPeriod) stoneFormBotTarget = getNearesTarget();
    // A dead victim is let go at once, and the next update looks for another.
    if (stoneFormBotTarget && stoneFormBotTarget->isDead()) stoneFormBotTarget = nullptr;
    // The offset is not normalized, so distance adds to the pull: with an agility of 0.06, a
    // victim 5 units away pulls by 0.3 and one 2 units away by 0.12.
    if (stoneFormBotTarget) turnBy(Level(stoneFormBotTarget->Position() - node->Position()) * agility);
}

void Bullet::updateWhirl(float dt) {
    constexpr float kDegreesPerSecond = 720, kDamagePeriod = 0.5f;

    const bool hurts = (whirlDamageTimer += dt) > kDamagePeriod;
    if (hurts) whirlDamageTimer = 0;
    // Loops over a copy, so that a hit that leads to a change of `whirlChars` cannot upset the
    // loop.
    for (Character* caught : std::vector(whirlChars)) {
        // Death frees a fighter, which may since have come back somewhere else.
        if (!caught || !caught->isWhirlActive) continue;
        caught->rb->MovePosition(node->Position());
        caught->rb->SetRotation(AngleAxis(kDegreesPerSecond * dt, kUp) * caught->rb->Rotation());
        // Carrying and spinning go on at each update, while harm and healing wait for the damage
        // tick. The thrower is healed once for each fighter caught.
        if (!hurts) continue;
        stealLife(damageShare(whirlPerk->value));
        owner->ApplyHit(caught, damageShare(whirlPerk->value), Source::Poison, node->Forward(), 0);
    }
}

void Bullet::applyOnHit(Character* target) {
    // Looks at the target anew at each use, so one that dies partway through gets no further
    // status. Push, icicles and the health item do not ask for a living target.
    const auto whileAlive = [&](PerkType type) { return target->isDead() ? nullptr : spell->GetPerkData(type); };

    // Lightning depends on the owner's perks and not on this spell, so it joins a hit by whatever
    // spell the owner throws.
    if (owner->perksProgress->GetPerkLevel(PerkType::Lightning) > 0) {
        Core::GetFromPool<LightningController>(Prefabs().lightning.Name())->StartFrom(owner, target);
    }
    ignite(target);
    stealLife(damageShare(1));
    // Dirt, frost and stun do nothing on a tick, so the value counts as their duration, and
    // repeating it as the period has no effect.
    if (const SpellPerk* dirt = whileAlive(PerkType::Dirt)) target->addStatus<CharStatusDirt>(dirt->value, dirt->value);
    if (const SpellPerk* frost = whileAlive(PerkType::Frost))
        target->addStatus<CharStatusFrost>(frost->value, frost->value);
    if (const SpellPerk* push = spell->GetPerkData(PerkType::Push)) target->Push(push->value, node->Forward());
    if (const SpellPerk* stun = whileAlive(PerkType::Stun)) target->addStatus<CharStatusStun>(stun->value, stun->value);
    if (spell->GetPerkData(PerkType::IcicleSplit)) splitIntoIcicles(target);
    if (spell->GetPerkData(PerkType::HealDrop) && owner->isMine())
        GameCore::Healths->SpawnHealthItem(node->Position() + kUp, 1, owner, owner);
    // A fighter that is already whirled is not caught again, and one in stone form is moved by its
    // own projectile, so two of them would pull at the same body.
    if (whileAlive(PerkType::Whirl) && !target->isWhirlActive && !target->isStoneForm) {
        whirlChars.push_back(target);
        target->SetWhirlActive(true);
    }
}

// The four directions follow the target's facing, not the flight. The target itself is spared,
// since the icicles start right beside it, and each carries half of this projectile's factor. The
// spell must have a `childSpell`.
void Bullet::splitIntoIcicles(Character* target) {
    constexpr float kDistance = 10;

    const Vec3 forward = target->node->Forward();
    const Vec3 right = target->node->Right();
    for (const Vec3& direction : {forward, right, -forward, -right}) {
        TakeAt(*spell->childSpell, node->Position())
            ->Throw(spell->childSpell, direction, node->Position() + kChestHeight, kDistance, owner, target,
                    damageFactor * 0.5f, false);
    }
}

void Bullet::applyAtEnd(Character* target) {
    constexpr float kFireAreaScale = 1.5f;

    if (const SpellPerk* blast = spell->GetPerkData(PerkType::AoeDamage)) {
        for (Character* bystander : targetsWithin(blast->value2)) {
            // The struck fighter is left out of the blast. With a null target nobody is.
            if (bystander == target) continue;
            hitFromAfar(bystander, blast->value, blast->value3);
            triggerHitPassives();
            ignite(bystander);
        }
    }
    if (const SpellPerk* fire = spell->GetPerkData(PerkType::FireArea)) {
        // Rounds up, unlike `damageShare`: a 0.05 share of 12 is 0.6 and gives 1 here, where
        // `damageShare` would give 0.
        const int64_t damage = TruncateToLong(std::ceil(fire->value2 * owner->weapon->getFinalDamage()));
        Core::GetFromPool<BattleArea>(Prefabs().fireAreaCircle.Name())
            ->Init(owner, node->Position(), fire->value, damage, kFireAreaScale);
    }
    // The fragments carry this same spell, so without the `isSplited` check each of them would
    // split again in its turn.
    if (const SpellPerk* split = spell->GetPerkData(PerkType::SplitBullet); split && !isSplited) {
        scatterFragments(*spell, 3, rb->Position(), dontTouchThisCharacter, damageFactor * split->value);
    }
}

// Clearing the perk stops `updateStoneForm`, so the owner is no longer pulled along. The six
// fragments are of the child spell, keep the full factor and spare nobody.
void Bullet::leaveStoneForm() {
    stoneFormPerk = nullptr;
    owner->SetActiveStoneForm(false, nullptr);
    scatterFragments(*spell->childSpell, 6, rb->Position() + kChestHeight, nullptr, damageFactor);
}

// Spreads the fragments evenly over a full circle: three leave at 0, 120 and 240 degrees. The
// angles are taken from the world's axes, whatever way the projectile was heading.
void Bullet::scatterFragments(const SpellData& kind, int count, Vec3 startPosition, Character* spared, float factor) {
    for (int i = 0; i < count; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
        TakeAt(kind, node->Position())
            ->Throw(&kind, {std::cos(angle), 0, std::sin(angle)}, startPosition, kFragmentDistance, owner, spared,
                    factor, true);
    }
}

}  // namespace Zorvane
