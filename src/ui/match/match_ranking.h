/*
 * Collects the match's records and sorts them by whatever figure the caller names, a member
 * function or another callable.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "match/game_core.h"

namespace Zorvane {

// The match's records, the highest figure first.
template <class Figure>
std::vector<const CharacterStats*> RankedBy(Figure figure) {
    // These pointers are borrowed from `PlayersStats` and must not outlive its entries.
    std::vector<const CharacterStats*> ranking;
    for (const auto& [viewId, stats] : GameCore::PlayersStats) ranking.push_back(stats.get());
    // Equal figures keep the order they have in `PlayersStats`.
    std::ranges::stable_sort(ranking, std::greater(), figure);
    return ranking;
}

}  // namespace Zorvane
