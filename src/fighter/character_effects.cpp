/*
 * Binds the particle systems and nodes of a fighter's template to the CharacterEffects members by
 * name, so that the rest of Character can switch them on and off.
 */
#include "fighter/character_effects.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/fields.h"
#include "match/hazards/magic_wall.h"

namespace Zorvane {

// Required entries are used elsewhere without a null check, for example frostMarker in SetFrosted,
// so moving one to Optional calls for a check at each use.
void CharacterEffects::Describe(Fields& fields) {
    fields.Required("fireParticles", fireParticles);
    fields.Required("poisonParticles", poisonParticles);
    fields.Required("cloudParticles", cloudParticles);
    fields.Required("collectParticles", collectParticles);
    fields.Required("healParticle", healParticle);
    fields.Required("perkParticle", perkParticle);
    fields.Required("respawnParticle", respawnParticle);
    fields.Required("lifestealParticle", lifestealParticle);
    fields.Required("invisiableParticles", invisiableParticles);
    fields.Required("flameAuraParticles", flameAuraParticles);
    fields.Required("dashParticles", dashParticles);
    fields.Required("attackDashParticles", attackDashParticles);
    fields.Required("shadowDashParticles", shadowDashParticles);
    // SpawnStepParticles reads entries 0 and 1 with at(), which throws if the list is shorter.
    fields.Required("stepsParticles", stepsParticles);
    fields.Required("frostMarker", frostMarker);
    fields.Required("dirtMarker", dirtMarker);
    fields.Required("stunMarker", stunMarker);
    fields.Required("powerUpHasteEffect", powerUpHasteEffect);
    fields.Required("powerUpRegenerateEffect", powerUpRegenerateEffect);
    fields.Required("meleeActionEffect", meleeActionEffect);
    fields.Required("circleActionEffect", circleActionEffect);
    fields.Required("frostbiteEffect", frostbiteEffect);
    fields.Required("shieldGraphics", shieldGraphics);
    // SetAstralForm and SetRage test these two for null before using them.
    fields.Optional("astralFormGraphics", astralFormGraphics);
    fields.Optional("rageEffect", rageEffect);
}

}  // namespace Zorvane
