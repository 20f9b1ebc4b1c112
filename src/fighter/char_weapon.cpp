/*
 * Runs a fighter's throws and skills on cool-down timers. Each update first counts the timers down
 * and shows them if this is the player, then lets the input throw or use a skill. A throw or a
 * skill starts its own timer at once and ends invisibility and astral form; a skill then runs as a
 * method of Character. Damage is not stored as a final number but worked out from the weapon,
 * perks and passives whenever a hit asks for it. Init must come before the rest, since nearly
 * everything here reads the Character beside this component.
 */
#include "fighter/char_weapon.h"

#include "core/core.h"
#include "data/weapons_data.h"
#include "engine/scene/fields.h"
#include "fighter/char_skin.h"
#include "fighter/character.h"
#include "fighter/fighter_query.h"
#include "fighter/passives_trigger.h"
#include "fighter/player_input.h"
#include "fighter/tutorial_coach.h"
#include "match/game_core.h"
#include "profile/quests_manager.h"
#include "services/ach_manager.h"
#include "ui/match/ui_game.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

const ComponentType<CharWeapon> componentType;

constexpr float kDashPower = 17;
constexpr float kRageDamageFactor = 1.5f;
constexpr float kRageReloadRate = 2;
constexpr float kHasteRate = 2;
constexpr float kTutorialReloadRate = 2.5f;
constexpr float kStunSeconds = 2;
constexpr float kStrikeRagdollPower = 100;

}  // namespace

// The first upgrade value means different things by type: a damage factor for the strikes and the
// attacking dash, seconds for the shield, the forms, rage, the stun and the frost. The summons
// take the whole list of upgrades instead. A type with no case does nothing, though useSkill has
// already started its cool-down.
void ActionSlot::RunAction(Character& owner) const {
    const float value = action->ValueByUpgradeFloat(0);
    switch (action->type) {
        case PerkType::Dash: return owner.Dash(kDashPower, false, false, 0);
        case PerkType::ShadowDash: return owner.Dash(kDashPower, true, false, 0);
        case PerkType::AttackDash: return owner.Dash(kDashPower, false, true, value);
        case PerkType::Wall: return owner.BuildWall(action);
        case PerkType::Shield: return owner.ActivateShield(value);
        case PerkType::Invisiable: return owner.StartInvisiable(value);
        case PerkType::AstralForm: return owner.StartAstralForm(value);
        case PerkType::MeleeAttack: return owner.MeleeMagicHit(value);
        case PerkType::MeleeStun: return owner.MeleeStunHit(value);
        case PerkType::CircleAttack: return owner.CircleMagicHit(value);
        case PerkType::Frostbite: return owner.CircleFrostHit(value);
        case PerkType::Rage: return owner.StartRage(value);
        case PerkType::SummonZombie: return owner.SummonZombie(action->upgrades);
        case PerkType::SummonElemental: return owner.SummonElemental(action->upgrades);
        default: return;
    }
}

void CharWeapon::Init() { character = node->Get<Character>(); }

void CharWeapon::SetWeapon(int weaponId) {
    charWeapon = {};
    if (weaponId <= 0) return;
    // The slot keeps pointers into WeaponsData, so those entries must stay where they are while
    // the weapon is held. The delay is the inverse of the rate: 2 shots per second give 0.5
    // seconds. The damage needs its cast because braces refuse a narrowing conversion.
    charWeapon = {.data = &Core::WeaponsData->GetWeapon(weaponId),
                  .view = &Core::WeaponsData->GetView(weaponId),
                  .shotDelay = 1 / character->charConfigs.shotsPerSecond,
                  .damage = static_cast<float>(character->charConfigs.baseDamage),
                  .distance = Core::WeaponsData->baseBulletTravelDistance};
}

// A skipped null leaves no gap: given a null and then a skill, that skill lands in slot 0 and
// answers to Action1. The new counters start at 0, so the skills are ready at once.
void CharWeapon::SetActions(std::initializer_list<const PerkData*> actions) {
    actionSlots.clear();
    for (const PerkData* action : actions) {
        if (action) actionSlots.push_back({action, action->reloadTime});
    }
}

// Only the throw is made ready again; skills keep what is left of their cool-downs.
void CharWeapon::Reset() {
    ResetShotDelay();
    onSlotsUpdated.Raise(charWeapon);
}

// All factors multiply, so they compound. A weapon damage of 100 with a perk factor of 1.2 and
// rage gives 100 * 1.2 * 1.5 = 180 while the passives stand at 1. The result holds only for the
// moment, as rage and the passives can change between two calls.
float CharWeapon::getFinalDamage() const {
    const PassivesTrigger& passives = *character->passivesTrigger;
    return (character->IsRage ? kRageDamageFactor : 1) * charWeapon.damage *
           character->perksProgress->GetPerkValueFactor(PerkType::Damage) * passives.GetPassionFactor() *
           passives.GetBloodLustFactor() * passives.GetMurdererFactor() * passives.GetBerserkFactor();
}

// A stun stops throws but not skills.
void CharWeapon::update(float dt) {
    // Stone form freezes the throw and the skill timers alike; they go on from the same point
    // afterwards.
    if (!character->isStoneForm) coolDown(dt);
    if (character->isMine()) showCoolDowns();

    const PlayerInput& input = *character->input;
    if (input.Fire && !character->isStuned && !character->isWhirlActive && charWeapon.hasWeaponInHands()) fire();
    if (input.Action1) useSkill(0);
    if (input.Action2) useSkill(1);
}

void CharWeapon::coolDown(float dt) {
    const float haste = character->isHastePowerUpActive ? kHasteRate : 1;
    if (!charWeapon.hasWeaponInHands()) {
        // In the tutorial its own rate takes the place of haste, and rage multiplies either. Haste
        // with rage takes 2 * 2 = 4 seconds off the delay per second, the tutorial with rage 2.5 *
        // 2 = 5. Skills gain from haste alone.
        charWeapon.shotDelayCounter -=
            (GameCore::TutorialGame ? kTutorialReloadRate : haste) * dt * (character->IsRage ? kRageReloadRate : 1);
    }
    for (ActionSlot& slot : actionSlots) {
        if (slot.actionDelayCounter > 0) slot.actionDelayCounter -= haste * dt;
    }
}

void CharWeapon::showCoolDowns() const {
    // Runs from 0 just after use to 1 when ready: 2 seconds left of 8 show as 0.75. The last step
    // of a count-down can pass below 0, which gives slightly more than 1.
    const auto readiness = [](const ActionSlot& slot) { return 1 - slot.actionDelayCounter / slot.actionDelay; };
    UIGame& hud = *Core::UI->battle;
    hud.SetReloadProgress(1 - charWeapon.shotDelayCounter / charWeapon.GetShotDelayWithPerk(*character->perksProgress));
    if (actionSlots.size() > 0) hud.SetAction1ReloadProgress(readiness(actionSlots[0]));
    if (actionSlots.size() > 1) hud.SetAction2ReloadProgress(readiness(actionSlots[1]));
}

void CharWeapon::fire() {
    // The projectile appears a moment after the throw, and the guard drops it if this component is
    // gone by then. The delay is charged right away, so handlers of onSlotsUpdated already see the
    // slot reloading.
    Core::WaitBefore(0.01f, Guarded(this, [this] { shot(); }));
    charWeapon.shotDelayCounter = charWeapon.GetShotDelayWithPerk(*character->perksProgress);
    breakCover();
    onSlotsUpdated.Raise(charWeapon);
    // What follows counts towards the player's own progress, so bots stop here.
    if (character->isBot()) return;

    Core::Achivements->AddThrow();
    Core::Quests->Trigger(QuestType::q_make_n_throws, 1);
    TutorialCoach::OnPlayerThrew();
}

void CharWeapon::spawnEffects() {
    character->skin->SetThrow();
    character->skin->SpawnBullet();
}

void CharWeapon::useSkill(size_t index) {
    if (index >= actionSlots.size() || actionSlots[index].actionDelayCounter > 0) return;
    ActionSlot& slot = actionSlots[index];
    // Cover must go before the skill runs. The other way round, a skill that grants invisibility
    // or astral form would be undone in the same call.
    breakCover();
    slot.actionDelayCounter = slot.actionDelay;
    slot.RunAction(*character);
}

void CharWeapon::breakCover() const {
    character->SetInvisiable(false);
    character->SetAstralForm(false);
}

std::vector<Character*> CharWeapon::inFront() const {
    // The circle is centred one forward vector ahead. With a forward of length 1 it reaches 2.5
    // units to the front and still 0.5 behind the fighter.
    return EnemiesWithin(*character, node->Position() + node->Forward(), 1.5f);
}
std::vector<Character*> CharWeapon::around() const { return EnemiesWithin(*character, node->Position(), 4); }

void CharWeapon::attack(const std::vector<Character*>& targets, float damageFactor) const {
    for (Character* target : targets) {
        // The fraction is cut off, not rounded: 33 damage at a factor of 1.25 is 41.25 and lands
        // as 41. Every target is thrown the way the attacker faces, even those beside or behind
        // it.
        character->ApplyHit(target, TruncateToLong(getFinalDamage() * damageFactor), Character::DamageSource::Weapon,
                            node->Forward(), kStrikeRagdollPower);
    }
}

void CharWeapon::stun(const std::vector<Character*>& targets) const {
    for (Character* target : targets) target->addStatus<CharStatusStun>(kStunSeconds, kStunSeconds);
}

}  // namespace Zorvane
