/*
 * Switches the fighter's temporary states, keeping each flag in step with the marker or skin that
 * shows it. States that GetMoveSpeed multiplies in also refresh the speed. The group methods at
 * the end reset several states at once, for death and for a clean start.
 */
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "fighter/char_skin.h"
#include "fighter/character.h"
#include "match/hazards/magic_wall.h"

namespace Zorvane {

void Character::SetFrosted(bool value) {
    effects.frostMarker->SetActive(isFrosted = value);
    updateMoveSpeed();
}

void Character::SetDirted(bool value) {
    effects.dirtMarker->SetActive(isDirted = value);
    updateMoveSpeed();
}

// Needs no speed update, because steer tests isStuned every frame.
void Character::SetStuned(bool value) { effects.stunMarker->SetActive(isStuned = value); }

void Character::SetActiveStoneForm(bool active, const SpellPerk* perk) {
    rb->SetKinematic(active);
    // reduceDamage scales damage by this perk's value, so the perk must outlive the form.
    stoneFormPerk = perk;
    isStoneForm = active;
    skin->SetActive(!active);
}

void Character::SetInvisiable(bool active) {
    if (std::exchange(IsInvisiable, active) != active) skin->SetVisible(!active);
}

void Character::SetAstralForm(bool active) {
    // Returning before the flag is set means a template without the graphics gets neither the
    // speed nor the protection of the form.
    if (!effects.astralFormGraphics) return;
    effects.astralFormGraphics->SetActive(IsAstralForm = active);
    updateMoveSpeed();
}

void Character::SetRage(bool active) {
    if (effects.rageEffect) effects.rageEffect->SetActive(IsRage = active);
}

void Character::clearForms() {
    endLastingSkills();
    for (Node* effect :
         {effects.meleeActionEffect, effects.circleActionEffect, effects.frostbiteEffect, effects.dashParticles->node,
          effects.attackDashParticles->node, effects.shadowDashParticles->node}) {
        effect->SetActive(false);
    }
    isWhirlActive = false;
    // Drops the statuses without calling onFinish, unlike myDeath; the markers are switched off by
    // the next call.
    statuses.clear();
    disableAllEffects();
}

void Character::endLastingSkills() {
    SetInvisiable(false);
    SetAstralForm(false);
    SetRage(false);
    effects.shieldGraphics->node->SetActive(false);
}

void Character::disableAllEffects() {
    SetDirted(false);
    SetFrosted(false);
    SetStuned(false);
    // Only the flag and the perk are cleared here. Showing the skin again is left to the caller,
    // as myDeath does.
    isStoneForm = false;
    stoneFormPerk = nullptr;
}

void Character::disablePowerupsEffects() {
    effects.powerUpHasteEffect->SetActive(false);
    effects.powerUpRegenerateEffect->SetActive(false);
}

}  // namespace Zorvane
