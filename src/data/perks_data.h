#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "data/perk_type.h"
#include "engine/render/sprite.h"

namespace Zorvane {

class PerksProgress;

// The game's unit of power: an upgrade within a match, a skill, a passive, an equipment bonus or an element.
struct PerkData {
    int id = 0;
    PerkType type = PerkType::None;
    Sprite icon, bg, iconSmall;
    std::string title;            // a text key
    std::vector<float> upgrades;  // the value at each level, from 0
    int minLevel = 0;             // of the match, before it is offered
    int weight = 0;
    bool availableInGame = false;  // offered at level-ups
    float reloadTime = 0;

    // A text key.
    std::string description() const { return "desc_" + title; }
    int GetWeight() const { return weight; }
    // The first or the last value for an index outside the table.
    float ValueByUpgradeFloat(int upgradeIndex) const;
};

// A perk of one of the element types.
using ElementData = PerkData;

class PerksData {
public:
    std::vector<PerkData> Perks;
    std::vector<const ElementData*> Elements;
    const PerkData* DefaultPerk = nullptr;  // offered once nothing else is left
    std::vector<const PerkData*> GamePerks;

    void Init();

    // Null for what the catalogue lacks.
    const PerkData* GetPerk(int id) const;
    const PerkData* GetPerk(PerkType type) const { return PerksDic[static_cast<size_t>(type)]; }
    const ElementData* GetElement(PerkType type) const { return GetPerk(type); }
    const ElementData* GetElement(int index) const { return Elements.at(index); }
    bool IsElement(PerkType type) const;

    // A weighted choice among what that fighter can take now. One of `exceptPerks`, which may hold nulls, comes only
    // when there is no other.
    const PerkData* GetRandomPerk(const PerksProgress& progress,
                                  std::span<const PerkData* const> exceptPerks = {}) const;
    const ElementData* GetRandomElemet(std::span<const PerkData* const> exceptElements = {}) const;

private:
    std::array<const PerkData*, kPerkTypeCount> PerksDic{};
    std::map<int, const PerkData*> PerksIdsDic;
};

}  // namespace Zorvane
