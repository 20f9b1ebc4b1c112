/*
 * Builds a tree from sequences of elements to spells, and looks spells up in it. Init must run
 * before Get, and the tree points into `all`, so that vector must not grow or be reordered
 * afterwards.
 */
#include "data/spells_data.h"

#include "core/core.h"
#include "data/lookup.h"

namespace Zorvane {
namespace {

constexpr int kPreinitedProjectiles = 4;

}  // namespace

// Tree paths follow this order, which is why Get needs its elements sorted by id too.
void SpellData::Init() { std::ranges::sort(elements, {}, &ElementData::id); }

const SpellPerk* SpellData::GetPerkData(PerkType type) const {
    const auto typeOf = [](const SpellPerk& entry) { return entry.perk->type; };
    return FindBy(perks, typeOf, type);
}

void SpellsData::Init() {
    // The root holds the base spell, so Get with no elements returns it.
    levels = {.currentLevel = baseSpell};
    for (SpellData& spell : all) {
        Core::CreatePool(spell.projectile, spell.isPreinited ? kPreinitedProjectiles : 0);
        spell.Init();
        if (spell.elements.empty() || spell.elements.size() > kMaxElements) continue;
        SpellsLevel* level = &levels;
        // Elements 1 and 2 lead from the root through node 1 to node 2. Node 1 keeps a null spell
        // unless some spell has element 1 alone. Of two spells with the same elements, the later
        // one stays.
        for (const ElementData* element : spell.elements) level = &level->nextLevel[element];
        level->currentLevel = &spell;
    }
}

const SpellData* SpellsData::Get(std::span<const ElementData* const> charElements) const {
    const SpellsLevel* level = &levels;
    for (const ElementData* element : charElements) {
        const auto next = level->nextLevel.find(element);
        if (next == level->nextLevel.end()) return nullptr;
        level = &next->second;
    }
    return level->currentLevel;
}

const SpellData* SpellsData::Find(std::string_view stringId) const {
    return FindBy(all, &SpellData::stringId, stringId);
}

}  // namespace Zorvane
