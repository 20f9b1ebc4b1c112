#pragma once

#include <initializer_list>
#include <vector>

#include "data/weapon_in_slot.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Zorvane {

class Character;

// One of a hero's active skills, and its cool-down.
struct ActionSlot {
    void RunAction(Character& owner) const;

    const PerkData* action = nullptr;
    float actionDelay = 0;
    float actionDelayCounter = 0;  // ready at 0 or below
};

// Holds a fighter's weapon and skills, counts their cool-downs and uses them when the input asks.
class CharWeapon : public Component {
public:
    void Init();
    // An id of 0 or less leaves the slot empty.
    void SetWeapon(int weaponId);
    // Nulls are skipped.
    void SetActions(std::initializer_list<const PerkData*> actions);
    void Reset();
    void ResetShotDelay() { charWeapon.shotDelayCounter = 0; }
    void update(float dt);

    const WeaponInSlot& chosenSlot() const { return charWeapon; }
    const std::vector<ActionSlot>& Actions() const { return actionSlots; }
    // The base of every projectile's, area's and skill's damage.
    float getFinalDamage() const;

    // These reach only the fighter's enemies: never itself, its summoner, or a summon of either.
    void AttackEnemiesInFromOfMe(float damageFactor) { attack(inFront(), damageFactor); }
    void AttackEnemiesAroundMe(float damageFactor) { attack(around(), damageFactor); }
    void StunEnemiesInFromOfMe() { stun(inFront()); }
    void StunEnemiesAroundMe() { stun(around()); }

    Event<const WeaponInSlot&> onSlotsUpdated;

private:
    void coolDown(float dt);
    void showCoolDowns() const;
    void fire();
    void shot() { spawnEffects(); }
    void spawnEffects();
    void useSkill(size_t slot);
    void breakCover() const;

    std::vector<Character*> inFront() const;
    std::vector<Character*> around() const;
    void attack(const std::vector<Character*>& targets, float damageFactor) const;
    void stun(const std::vector<Character*>& targets) const;

    Character* character = nullptr;
    WeaponInSlot charWeapon;
    std::vector<ActionSlot> actionSlots;
};

}  // namespace Zorvane
