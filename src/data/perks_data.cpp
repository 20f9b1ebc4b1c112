/*
 * Indexes the perk catalogue and draws perks and elements at random. `Init` has to run once
 * `Perks` is filled and before perks are looked up or drawn. The indexes and `GamePerks` hold
 * pointers into `Perks`, so that list must not grow or shrink afterwards. `GetRandomPerk` filters
 * by the fighter's progress, then chooses by weight.
 */
#include "data/perks_data.h"

#include "core/weighted_randomization.h"
#include "data/lookup.h"
#include "match/perks_progress.h"

namespace Zorvane {
namespace {

// A projectile either goes through a thing or bounces off it.
constexpr std::pair<PerkType, PerkType> kExclusivePairs[] = {
    {PerkType::BulletObstaclesPenetration, PerkType::BulletObstaclesRebound},
    {PerkType::BulletPlayersPenetration, PerkType::BulletPlayerRebound},
};

// The length of `upgrades` is the highest level: a perk with three values is offered at levels 0,
// 1 and 2, but not at 3. One without values is never offered.
bool CanBeOffered(const PerkData& perk, const PerksProgress& progress) {
    if (progress.gameLevel < perk.minLevel || progress.GetPerkLevel(perk.type) >= std::ssize(perk.upgrades))
        return false;
    // Each pair is tested both ways, so whichever perk was taken first shuts out the other.
    for (const auto& [one, other] : kExclusivePairs) {
        if (perk.type == one && progress.GetPerkLevel(other) > 0) return false;
        if (perk.type == other && progress.GetPerkLevel(one) > 0) return false;
    }
    return true;
}

bool HasType(std::span<const PerkData* const> perks, PerkType type) {
    return std::ranges::any_of(perks, [&](const PerkData* perk) { return perk && perk->type == type; });
}

}  // namespace

float PerkData::ValueByUpgradeFloat(int upgradeIndex) const {
    // `ClampedAt` needs a list with entries, so the empty one is dealt with first.
    return upgrades.empty() ? 0 : ClampedAt(upgrades, upgradeIndex);
}

void PerksData::Init() {
    GamePerks = Where(Perks, &PerkData::availableInGame);
    // If two records share an id or a type, the later one takes the place in that index.
    for (const PerkData& perk : Perks) PerksDic[static_cast<size_t>(perk.type)] = PerksIdsDic[perk.id] = &perk;
}

const PerkData* PerksData::GetPerk(int id) const {
    const auto found = PerksIdsDic.find(id);
    return found == PerksIdsDic.end() ? nullptr : found->second;
}

bool PerksData::IsElement(PerkType type) const { return HasType(Elements, type); }

const PerkData* PerksData::GetRandomPerk(const PerksProgress& progress,
                                         std::span<const PerkData* const> exceptPerks) const {
    std::vector<const PerkData*> available, excepted;
    for (const PerkData* perk : GamePerks) {
        if (CanBeOffered(*perk, progress)) (HasType(exceptPerks, perk->type) ? excepted : available).push_back(perk);
    }
    // The excepted perks serve only when the other list is empty; they are never mixed with it.
    const PerkData* chosen = WeightedRandomization::Choose(available.empty() ? excepted : available);
    return chosen ? chosen : DefaultPerk;
}

const ElementData* PerksData::GetRandomElemet(std::span<const PerkData* const> exceptElements) const {
    // A copy is thinned out, so `Elements` stays whole. The draw ignores weights, and gives null
    // when all are excepted.
    std::vector<const ElementData*> left = Elements;
    std::erase_if(left, [&](const ElementData* element) { return HasType(exceptElements, element->type); });
    return AnyOf(left);
}

}  // namespace Zorvane
