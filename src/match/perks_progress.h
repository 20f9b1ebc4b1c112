#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/perks_data.h"
#include "engine/base/event.h"

namespace Zorvane {

class Character;
struct CharConfig;
struct SpellData;

// One fighter's progress within a match: its level, its health and the level of every perk.
class PerksProgress {
public:
    PerksProgress() = default;
    explicit PerksProgress(const CharConfig& charConfig);

    int targetExp() const;
    // Returns the levels gained. A bot's, or `hidden` ones, bring a random perk each; the player chooses later.
    int AddExp(int exp, const Character* owner, bool hidden);
    void SetGameLevel(int level);
    void levelUpWithRandomPerk();
    void AddRandomPerk();
    void Upgrade(PerkType type, bool fromLevelUp);

    // All three are 0 for a perk that the catalogue lacks.
    int GetPerkLevel(PerkType type) const { return progress[static_cast<size_t>(type)]; }
    float GetPerkValue(PerkType type) const;
    // The product of its values from level 0 up to the current one.
    float GetPerkValueFactor(PerkType type) const;
    // Empty for a perk whose effect is no single figure.
    std::string GetValueForUI(PerkType perk, const Character* forChar) const;

    // One entry for each level of each element, sorted by id; the first three at most.
    const std::vector<const ElementData*>& GetElements() const { return elements; }
    // The spell that those elements make.
    const SpellData* Spell() const;

    // Health keeps its share of the maximum, and the living stay alive.
    void updateMaxHealth();
    float HealthShare() const { return static_cast<float>(health) / static_cast<float>(maxHealth); }
    // Takes the id too, so that the perk choice goes on counting.
    void CopyFrom(const PerksProgress& from);

    Event<PerkType, int, bool> onUpgraded;  // perk, level, whether a level-up brought it

    int64_t id = 0;
    int64_t baseHealth = 0;
    int64_t health = 0;
    int64_t maxHealth = 0;
    int gameExp = 0;
    int gameLevel = 0;
    bool adsRespawnTaken = false;
    int hardRespawnsTaken = 0;
    float shotDelayWithPerk = 1;

private:
    void updateCachedValues();

    std::array<int, kPerkTypeCount> progress{};
    std::vector<const ElementData*> elements;
};

}  // namespace Zorvane
