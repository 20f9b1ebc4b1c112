#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "data/perks_data.h"
#include "engine/scene/template.h"

namespace Zorvane {

// One behaviour of a spell, with up to three figures. The descriptions remind an author what each figure means.
struct SpellPerk {
    const PerkData* perk = nullptr;
    std::string description, description2, description3;
    float value = 0, value2 = 0, value3 = 0;
};

struct SpellData {
    std::string stringId;
    std::string title, description;  // text keys
    bool x4RandomOffset = false;
    bool isPreinited = false;  // some projectiles are made ahead of the first throw
    Sprite icon, iconSquare;
    float radgollPower = 100;
    float bulletSpeed = 0;
    std::vector<const ElementData*> elements;  // sorted by id
    std::vector<SpellPerk> perks;
    Template projectile;
    const SpellData* childSpell = nullptr;
    mutable bool searchFlag = false;  // a scratch mark for whoever walks the spells

    void Init();
    // Null when the spell does not behave that way.
    const SpellPerk* GetPerkData(PerkType type) const;
    // Also the name of its pool.
    const std::string& GetProjectileName() const { return projectile.Name(); }
};

// A node of the tree that leads from a sequence of elements to its spell.
struct SpellsLevel {
    std::map<const ElementData*, SpellsLevel> nextLevel;
    const SpellData* currentLevel = nullptr;
};

class SpellsData {
public:
    static constexpr size_t kMaxElements = 3;

    std::vector<SpellData> all;
    const SpellData* baseSpell = nullptr;

    // Also makes the projectiles' pools.
    void Init();
    // The elements come sorted by id, one entry for each level collected. Null for a combination without a spell.
    const SpellData* Get(std::span<const ElementData* const> charElements) const;
    const SpellData* Find(std::string_view stringId) const;

private:
    SpellsLevel levels;
};

}  // namespace Zorvane
