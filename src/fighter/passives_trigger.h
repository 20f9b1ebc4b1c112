#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/perk_type.h"
#include "engine/scene/component.h"

namespace Zorvane {

class Character;
struct PerkData;

// A hero's two passive perks: their stacks, cool-downs and effects. Without the passive, a trigger does nothing and a
// factor is neutral. Stacks and counts outlast the fighter's deaths.
class PassivesTrigger : public Component {
public:
    explicit PassivesTrigger(Character* owner) : owner(owner) {}

    // The slot that holds it, or -1.
    int GetSkinPerk(PerkType type) const;

    // Damage dealt.
    float GetPassionFactor() const { return linearFactor(passions); }
    float GetBloodLustFactor() const { return linearFactor(bloodlusts); }
    float GetMurdererFactor() const;
    float GetBerserkFactor() const;
    // Speed.
    float GetPursuiteFactor() const { return compoundFactor(pursuites); }
    float GetExcitementFactor() const { return compoundFactor(excitements); }
    // Damage taken: the chance to take none, and a factor.
    float GetEvasionFactor() const { return valueOr(PerkType::pEvasion, 0); }
    float GetAdrenalinFactor() const;

    int64_t GetCollectorValue() const;
    float GetAlhemistFactor() const { return valueOr(PerkType::pAlchemist, 1); }
    int64_t GetFlameAuraDamage() const;
    bool GetFieryFootprints() const { return GetSkinPerk(PerkType::pFieryFootprints) >= 0; }

    // On landing a hit.
    void vampiricTrigger(int64_t damage);
    void passionTrigger() { addStack(passions); }
    void pursuitTrigger() { addStack(pursuites); }
    void adrenalinTrigger();
    // On a kill.
    void absorptionTrigger();
    void bloodlustTrigger() { addStack(bloodlusts); }
    void excitementTrigger() { addStack(excitements); }
    void murdererTrigger();
    // On being hit.
    void revengeTrigger() const;
    void curseTrigger(Character& attacker) const;
    // True when the fighter is to survive.
    bool TriggerImmortal();

private:
    struct Stacks {
        PerkType type;
        std::vector<float> expiries;  // the oldest first
    };

    void OnFrame(float) override;

    const PerkData* find(PerkType type) const;
    float valueOr(PerkType type, float neutral) const;
    float linearFactor(const Stacks& stacks) const;
    float compoundFactor(const Stacks& stacks) const;
    void addStack(Stacks& stacks);
    void expire(Stacks& stacks) const;

    // Starts the passive's cool-down; null when it is missing or not ready.
    const PerkData* tryFire(PerkType type);
    void passiveTimerAction(int index, float reloadTime);
    void showOnHud(int index, float readiness) const;

    Character* owner;
    // When each slot last fired; for immortality, when it is ready again.
    std::array<float, 2> skinPassivesTime{};
    Stacks passions{PerkType::pPassion};
    Stacks pursuites{PerkType::pPursuit};
    Stacks bloodlusts{PerkType::pBloodLust};
    Stacks excitements{PerkType::pExcitement};
    float adrenalinTime = 0;
    int murdererIndex = 0;
};

}  // namespace Zorvane
