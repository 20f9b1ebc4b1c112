#pragma once

#include <map>

#include "data/perk_type.h"

namespace Zorvane {

// One fighter's progress within a match.
class PerksProgress {
public:
    std::map<PerkType, int> progress;
    int gameLevel = 0;
    float shotDelayWithPerk = 1;

    int GetPerkLevel(PerkType type) const { return progress.contains(type) ? progress.at(type) : 0; }
};

}  // namespace Zorvane
