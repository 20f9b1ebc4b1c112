/*
 * Carries a hit from attacker to victim and, when it kills, on to the death bookkeeping. ApplyHit
 * runs on the attacker, raises the damage and hands it to the victim's ApplyDamage, which filters,
 * reduces and subtracts it. The victim then either goes through dieBy or may be left with a poison
 * status, which updateStatuses advances until it finishes. Health in perksProgress is the state
 * these steps share, so the order in which they read and write it matters.
 */
#include <algorithm>

#include "bots/bot_controller.h"
#include "core/core.h"
#include "core/utils.h"
#include "data/game_settings.h"
#include "data/spells_data.h"
#include "data/worlds_data.h"
#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "fighter/char_skin.h"
#include "fighter/character.h"
#include "fighter/passives_trigger.h"
#include "match/game_core.h"
#include "match/pickups/healths_items_manager.h"
#include "profile/quests_manager.h"
#include "ui/match/hit_damage_ui.h"
#include "ui/match/player_data_ui.h"
#include "ui/match/ui_game.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

constexpr int kQuadFactor = 4;
constexpr float kBaseCritChance = 0.1f;
constexpr float kCritChancePerLevel = 0.05f;
constexpr float kCritFactor = 1.5f;
// The player's hit kills when it would leave no more than this share of itself.
constexpr float kExecuteShare = 0.1f;
constexpr float kBullseyeDistance = 7;
constexpr float kImmortalSeconds = 5;

}  // namespace

void Character::ApplyHit(Character* toChar, int64_t damage, DamageSource source, Vec3 ragdollDirection,
                         float ragdollPower) {
    if (!toChar) return;
    // Multiplying as unsigned makes an overflow wrap around; in a signed type it would be
    // undefined behaviour.
    if (isQuadDamagePowerUpActive) damage = static_cast<int64_t>(static_cast<uint64_t>(damage) * kQuadFactor);

    const float critChance = kBaseCritChance + kCritChancePerLevel * perksProgress->GetPerkLevel(PerkType::CritChance);
    // Only bots take critical hits. With the perk at level 2 the chance is 0.1 + 2 * 0.05 = 0.2.
    const bool critical = Random.Value() < critChance && toChar->isBot();
    if (critical) damage = Scaled(damage, kCritFactor);

    if (isMine()) {
        const int64_t health = toChar->perksProgress->health;
        // A hit of 100 on 108 health would leave 8, within a tenth of the hit, so it is raised to
        // 108; on 120 health it would leave 20 and stays 100.
        if (damage > 0 && damage < health && damage * kExecuteShare >= health - damage) damage = health;
        Core::Quests->Trigger(QuestType::q_make_n_hits, 1);
    }

    const bool poisonous = perksProgress->GetPerkLevel(PerkType::BulletPoison) > 0;
    if (toChar->ApplyDamage(damage, this, critical, poisonous, source))
        toChar->skin->RagdollPush(ragdollDirection, ragdollPower);
    GameCore::AddHit(viewID);
}

// Returns true only when this very hit killed, which is what lets ApplyHit push the ragdoll. An
// evaded hit, a target already dead and a rescue by immortality all give false.
bool Character::ApplyDamage(int64_t damage, Character* from, bool isCritical, bool poisonAttack,
                            DamageSource damageSource) {
    // Suicide passes by the island and victory checks, evasion, damage reduction, the astral and
    // undead protection and immortality, so the full amount always lands.
    const bool avoidable = damageSource != DamageSource::Suicide;
    // A winner is as safe as one on the island: dying between the two would strand the run.
    if (isDead() || (avoidable && (isCharOnIsland || isVictory))) return false;
    if (avoidable && passivesTrigger->GetEvasionFactor() > Random.Value()) {
        playerUI->PlayEvasion();
        return false;
    }
    if (avoidable) damage = reduceDamage(damage, from, damageSource);

    if (from && from != this) GameCore::AddDamage(from->viewID, damage);
    Core::UI->battle->damageEffect->ShowDamage(damage, isCritical, Position());
    effects.cloudParticles->Emit(5);
    // An astral or undead victim keeps its health, yet the number, sound and damage statistics
    // still go through. Otherwise health stops at 0: 30 health minus 50 damage gives 0, not -20.
    if (!avoidable || !(IsAstralForm || undead))
        perksProgress->health = std::max<int64_t>(perksProgress->health - damage, 0);
    PlaySound(Core::GameSettings->Audio.HitSound());
    if (from && from->isMine()) from->creditFeats(*this, damageSource);
    // TriggerImmortal is asked only once the hit has proved fatal, so a lesser hit cannot use it
    // up. The health event follows, so listeners see the restored value.
    if (isDead() && avoidable && passivesTrigger->TriggerImmortal()) surviveByImmortality();
    onChangeHealthEvent();

    if (isDead()) {
        dieBy(from);
        return true;
    }
    if (poisonAttack && from) {
        const int64_t poison = TruncateToInt(from->perksProgress->GetPerkValue(PerkType::BulletPoison));
        addStatus<CharStatusPoison>(CharStatusPoison::kSeconds, CharStatusPoison::kPeriod, poison, from);
    }
    return false;
}

// Factors multiply one after another, so 200 damage with an adrenalin factor of 0.5 and a source
// factor of 0.5 becomes 50. The revenge and curse passives are triggered on the way, so calling
// this just to preview a number would have side effects.
int64_t Character::reduceDamage(int64_t damage, Character* from, DamageSource damageSource) {
    if (isStoneForm && stoneFormPerk) damage = Scaled(damage, stoneFormPerk->value);
    damage = Scaled(damage, passivesTrigger->GetAdrenalinFactor());
    passivesTrigger->revengeTrigger();
    if (from) passivesTrigger->curseTrigger(*from);
    damage = Scaled(damage, sourceFactor(damageSource));
    if (isMine() && from && from->bot && from->bot->botLogic)
        damage = Scaled(damage, from->bot->botLogic->outcomeDamageFactor);
    // However strong the reductions are, a hit costs at least 1 health.
    return std::max<int64_t>(damage, 1);
}

float Character::sourceFactor(DamageSource damageSource) const {
    switch (damageSource) {
        case DamageSource::Weapon:
        case DamageSource::MagicArea:
        case DamageSource::Aoe: return weaponDamageReductionFactor;
        case DamageSource::Trap: return trapsDamageReductionFactor;
        case DamageSource::Poison: return poisonDamageReductionFactor;
        case DamageSource::Punch: return punchDamageReductionFactor;
        default: return 1;
    }
}

void Character::creditFeats(const Character& victim, DamageSource damageSource) const {
    if (damageSource == DamageSource::Poison && victim.isDead()) Core::Quests->Trigger(QuestType::q_kill_by_poison, 1);
    // Distance is measured on the ground plane and the shot need not kill; exactly 7 already
    // counts.
    if (damageSource == DamageSource::Weapon &&
        Utils::GetPlanarDistance(Position(), victim.Position()) >= kBullseyeDistance) {
        Core::UI->battle->ShowEffect(EffectType::Bullseye);
        Core::Quests->Trigger(QuestType::q_get_n_bullseye, 1);
    }
}

void Character::surviveByImmortality() {
    playerUI->PlayImmortality();
    perksProgress->health = 1;
    // A character that died before the timer ran out has already lost the form in myDeath, through
    // endLastingSkills.
    lastFor(astralFormEnd, IsAstralForm, kImmortalSeconds, [this] {
        if (!isDead()) SetAstralForm(false);
    });
    SetAstralForm(true);
}

void Character::dieBy(Character* from) {
    myDeath();
    if (GameCore::CurrentArenaData && Random.Value() < GameCore::CurrentArenaData->healDropChance) {
        GameCore::Healths->SpawnHealthItem(Position() + kUp, 1, nullptr, from);
    }
    if (from && from->isMine()) GameCore::TriggerPortalCrystalSpawn(this, from);
    // A summon's kill goes to its summoner. Neither a suicide nor a death without an attacker
    // counts as a kill.
    if (from && from != this) (from->Summoner() ? from->Summoner() : from)->countKill(this);
    onDead.Raise(this);
}

void Character::addStatus(std::unique_ptr<BaseCharStatus> newStatus) {
    if (isDead()) return;
    const auto older = std::ranges::find(statuses, newStatus->getType(), &BaseCharStatus::getType);
    // A second status of the same type is folded into the running one and then destroyed, unless
    // its type may stack.
    if (older != statuses.end() && !newStatus->isStuckable()) {
        (*older)->addOver(*newStatus);
    } else {
        statuses.push_back(std::move(newStatus));
    }
}

void Character::updateStatuses(float dt) {
    // Going backwards by index keeps erase from shifting entries still to be visited, and a status
    // appended during an update waits for the next call. A status that kills the character stops
    // the loop.
    for (auto i = std::ssize(statuses) - 1; i >= 0 && !isDead(); --i) {
        statuses[i]->update(dt);
        if (statuses[i]->isFinished) statuses.erase(statuses.begin() + i);
    }
}

}  // namespace Zorvane
