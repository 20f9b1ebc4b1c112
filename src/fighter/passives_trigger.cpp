/*
 * Works out what a hero's passive perks do at the moment, looking the perk up in the skin's slots
 * on every call. Stacking passives keep a list of end times that `OnFrame` trims, and their
 * factors follow from the list's length. Others go through `tryFire`, which checks and starts a
 * cool-down, and revenge and curse are decided by a random draw. Cool-downs are drawn by callbacks
 * that run on until the time is up or the component is gone.
 */
#include "fighter/passives_trigger.h"

#include "core/core.h"
#include "data/perks_data.h"
#include "engine/base/random.h"
#include "engine/system/clock.h"
#include "fighter/char_skin.h"
#include "fighter/char_weapon.h"
#include "fighter/character.h"
#include "ui/match/player_data_ui.h"
#include "ui/match/ui_game.h"
#include "ui/ui_core.h"

namespace Zorvane {

int PassivesTrigger::GetSkinPerk(PerkType type) const {
    for (int slot = 0; slot < std::ssize(skinPassivesTime); ++slot) {
        const PerkData* perk = owner->skin->GetSkinPassive(slot);
        if (perk && perk->type == type) return slot;
    }
    return -1;
}

// Passes -1 on when no slot holds the perk, and so relies on `GetSkinPassive` to return null for
// it. `tryFire` does the same.
const PerkData* PassivesTrigger::find(PerkType type) const { return owner->skin->GetSkinPassive(GetSkinPerk(type)); }

float PassivesTrigger::valueOr(PerkType type, float neutral) const {
    const PerkData* perk = find(type);
    return perk ? perk->ValueByUpgradeFloat(0) : neutral;
}

float PassivesTrigger::linearFactor(const Stacks& stacks) const {
    const PerkData* perk = stacks.expiries.empty() ? nullptr : find(stacks.type);
    // The perk's value is multiplied by the count, not added on top of 1: a value of 1.5 gives 1.5
    // with one stack and 4.5 with three.
    return perk ? perk->ValueByUpgradeFloat(0) * static_cast<float>(stacks.expiries.size()) : 1;
}

float PassivesTrigger::compoundFactor(const Stacks& stacks) const {
    // Each stack multiplies again: a value of 1.1 with two stacks gives 1.21.
    return stacks.expiries.empty() ? 1 : std::pow(valueOr(stacks.type, 1), static_cast<float>(stacks.expiries.size()));
}

float PassivesTrigger::GetMurdererFactor() const {
    // With no kills counted the power is 0 and the factor 1.
    return std::pow(valueOr(PerkType::pMurderer, 1), static_cast<float>(murdererIndex));
}

float PassivesTrigger::GetBerserkFactor() const {
    // Grows as health falls: full health gives 1, a quarter of it 1.75.
    return find(PerkType::pBerserk) ? 2 - owner->perksProgress->HealthShare() : 1;
}

float PassivesTrigger::GetAdrenalinFactor() const {
    return Clock::Time() < adrenalinTime ? valueOr(PerkType::pAdrenalin, 1) : 1;
}

int64_t PassivesTrigger::GetCollectorValue() const { return TruncateToLong(valueOr(PerkType::pCollector, 0)); }
int64_t PassivesTrigger::GetFlameAuraDamage() const { return TruncateToLong(valueOr(PerkType::pFlameAura, 0)); }

void PassivesTrigger::addStack(Stacks& stacks) {
    const PerkData* perk = find(stacks.type);
    if (!perk) return;
    // For stacking passives `reloadTime` is the life of one stack. It is the same for all stacks
    // of a perk, so appending keeps the oldest in front.
    stacks.expiries.push_back(Clock::Time() + perk->reloadTime);
    // Two of the stack lists feed the speed factors, so the speed is worked out again whenever a
    // stack comes or goes.
    owner->updateMoveSpeed();
}

void PassivesTrigger::OnFrame(float) {
    for (Stacks* stacks : {&passions, &pursuites, &bloodlusts, &excitements}) {
        // `expire` reads the front element and must not get an empty list. Skipping empty ones
        // also means that the plate is told of the end once, in the frame that removes the last
        // stack.
        if (!stacks->expiries.empty()) expire(*stacks);
    }
}

void PassivesTrigger::expire(Stacks& stacks) const {
    std::vector<float>& expiries = stacks.expiries;
    // One stack at most goes per frame; two that end together go in successive frames.
    if (expiries.front() < Clock::Time()) {
        expiries.erase(expiries.begin());
        owner->updateMoveSpeed();
    }
    const PerkData* perk = find(stacks.type);
    if (!perk) return;
    if (expiries.empty()) return owner->playerUI->CancelPassive(perk);
    // The bar follows the newest stack, so each new one fills it up: with 2 of 5 seconds left it
    // stands at 0.4.
    owner->playerUI->SetPassiveData(perk, (expiries.back() - Clock::Time()) / perk->reloadTime,
                                    static_cast<int>(expiries.size()));
}

const PerkData* PassivesTrigger::tryFire(PerkType type) {
    const int slot = GetSkinPerk(type);
    const PerkData* perk = owner->skin->GetSkinPassive(slot);
    // Slots start at 0, so a passive first becomes ready when the clock has passed its
    // `reloadTime`.
    if (!perk || Clock::Time() <= skinPassivesTime[slot] + perk->reloadTime) return nullptr;
    passiveTimerAction(slot, perk->reloadTime);
    return perk;
}

void PassivesTrigger::passiveTimerAction(int index, float reloadTime) {
    skinPassivesTime[index] = Clock::Time();
    // Holds a `Ref` to the component and checks it on each pass, because the cool-down may outlast
    // it.
    Core::Iterate([self = Ref(this), perk = owner->skin->GetSkinPassive(index), index, reloadTime] {
        if (!self) return false;
        const float left = std::max(0.0f, self->skinPassivesTime[index] + reloadTime - Clock::Time());
        // The two displays run in opposite directions: 2 seconds into a cool-down of 8, the HUD
        // shows 0.25 ready and the plate 0.75 left.
        self->showOnHud(index, left > 0 ? 1 - left / reloadTime : 1);
        PlayerDataUI& plate = *self->owner->playerUI;
        left > 0 ? plate.SetPassiveData(perk, left / reloadTime, 0) : plate.CancelPassive(perk);
        return left > 0;
    });
}

void PassivesTrigger::showOnHud(int index, float readiness) const {
    // The HUD has just the player's two slots, so a bot's cool-downs must not reach it.
    if (owner->isBot()) return;
    index == 0 ? Core::UI->battle->SetPassive1ReloadProgress(readiness)
               : Core::UI->battle->SetPassive2ReloadProgress(readiness);
}

void PassivesTrigger::vampiricTrigger(int64_t damage) {
    if (const PerkData* perk = tryFire(PerkType::pVampiric))
        owner->addHealth(Scaled(damage, perk->ValueByUpgradeFloat(0)));
}

void PassivesTrigger::adrenalinTrigger() {
    // `reloadTime` serves twice, as the cool-down and as the length of the effect.
    if (const PerkData* perk = tryFire(PerkType::pAdrenalin)) adrenalinTime = Clock::Time() + perk->reloadTime;
}

void PassivesTrigger::absorptionTrigger() {
    if (const PerkData* perk = tryFire(PerkType::pAbsorption))
        owner->addHealth(TruncateToLong(perk->ValueByUpgradeFloat(0)));
}

void PassivesTrigger::murdererTrigger() {
    // The count rises only while the skin has the perk, and the number shown already includes this
    // kill.
    if (const PerkData* perk = find(PerkType::pMurderer)) owner->playerUI->SetPassiveData(perk, 1, ++murdererIndex);
}

void PassivesTrigger::revengeTrigger() const {
    const PerkData* perk = find(PerkType::pRevenge);
    // The value acts as a chance: 0.2 wins against a draw of 0.15 and loses against 0.4.
    if (perk && perk->ValueByUpgradeFloat(0) > Random.Value()) owner->weapon->ResetShotDelay();
}

void PassivesTrigger::curseTrigger(Character& attacker) const {
    const PerkData* perk = find(PerkType::pCurse);
    if (perk && perk->ValueByUpgradeFloat(0) > Random.Value())
        attacker.addStatus<CharStatusDirt>(perk->reloadTime, perk->reloadTime);
}

bool PassivesTrigger::TriggerImmortal() {
    const int slot = GetSkinPerk(PerkType::pImmortality);
    // This slot stores the time when it is ready again, not when it last fired, so `tryFire` and
    // its test can't be used for it. It starts at 0 and is thus ready from the outset.
    if (slot < 0 || skinPassivesTime[slot] >= Clock::Time()) return false;
    const float reloadTime = owner->skin->GetSkinPassive(slot)->reloadTime;
    skinPassivesTime[slot] = Clock::Time() + reloadTime;
    Core::Iterate([self = Ref(this), slot, reloadTime] {
        if (!self) return false;
        const float left = self->skinPassivesTime[slot] - Clock::Time();
        self->showOnHud(slot, left > 0 ? 1 - left / reloadTime : 1);
        return left > 0;
    });
    return true;
}

}  // namespace Zorvane
