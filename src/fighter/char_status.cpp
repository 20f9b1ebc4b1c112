/*
 * Runs the timed effects on a fighter: harm from poison and fire, healing, and the frost, dirt and
 * stun flags. `build` starts the clock, `update` counts it down and calls `onTick` for each period
 * that has passed, and `onFinish` marks the status as finished.
 */
#include "fighter/char_status.h"

#include "core/core.h"
#include "data/game_settings.h"
#include "engine/particles/particle_system.h"
#include "fighter/character.h"
#include "profile/quests_manager.h"

namespace Zorvane {

void BaseCharStatus::build(Character* newOwner, float seconds, float tickPeriod) {
    owner = newOwner;
    timer = totalTime = lastTickTime = seconds;
    period = tickPeriod;
    isInfined = seconds >= kEndless;
}

void BaseCharStatus::addOver(const BaseCharStatus& newStatus) {
    isFinished = false;
    timer = totalTime = lastTickTime = newStatus.timer;
    period = newStatus.period;
}

void BaseCharStatus::update(float deltatime) {
    if (timer <= 0) return;
    timer -= deltatime;
    // A long step makes up for missed ticks: with 2 seconds, a period of 0.25 and a step of 0.6,
    // two ticks run and 0.1 is carried over. A period of 0 gives no ticks.
    for (; period > 0 && lastTickTime - timer >= period; lastTickTime -= period) onTick();
    if (timer > 0) return;

    if (isInfined) {
        // An endless status winds its clock back instead of finishing.
        timer = lastTickTime = totalTime;
    } else {
        onFinish();
    }
}

void CharStatusDamage::build(Character* newOwner, float seconds, float tickPeriod, int64_t amount, Character* from) {
    build(newOwner, seconds, tickPeriod);
    damage = amount;
    attacker = from;
    const AudioSettings& sounds = Core::GameSettings->Audio;
    if (!owner->isDead()) owner->PlaySound(getType() == CharStatus::Poison ? sounds.PoisonHit : sounds.FireDot);
}

void CharStatusDamage::hurt(int64_t amount) const {
    owner->ApplyDamage(amount, attacker, false, false, Character::DamageSource::Poison);
}

void CharStatusDamage::onFinish() {
    isFinished = true;
    // Outliving fire counts as well as outliving poison, as both end here.
    if (!owner->isDead() && owner->isMine()) Core::Quests->Trigger(QuestType::q_be_alive_after_poison, 1);
}

void CharStatusPoison::onTick() {
    if (owner->isDead() || owner->isCharOnIsland) return;
    // With the usual eight ticks the total is twice the damage: 100 gives 25 a tick and 200 in
    // all.
    hurt(damage / 4);
    owner->effects.poisonParticles->Emit(2);
}

void CharStatusFireDot::onTick() {
    if (owner->isDead()) return;
    // Two seconds at 0.25 make eight ticks, so 100 gives 12 a tick and 96 in all, the fractions
    // being lost.
    hurt(TruncateToLong(static_cast<float>(damage) / (totalTime / period)));
    owner->effects.fireParticles->Emit(2);
}

void CharStatusHealOverTime::onTick() {
    const PerksProgress& progress = *owner->perksProgress;
    // The perk is read at each tick, so an upgrade counts from the next one.
    const int64_t amount = TruncateToLong(progress.GetPerkValue(PerkType::HealOverTime));
    if (progress.health < progress.maxHealth && amount > 0) owner->addHealth(amount);
}

void CharStatusFlag::build(Character* newOwner, float seconds, float tickPeriod) {
    BaseCharStatus::build(newOwner, seconds, tickPeriod);
    if (!owner->isDead()) setFlag(true);
}

void CharStatusFlag::onFinish() {
    isFinished = true;
    setFlag(false);
}

void CharStatusFlag::setFlag(bool on) const {
    switch (getType()) {
        case CharStatus::Frost: return owner->SetFrosted(on);
        case CharStatus::Dirt: return owner->SetDirted(on);
        // Stun is the one remaining flag type.
        default: return owner->SetStuned(on);
    }
}

}  // namespace Zorvane
