#pragma once

#include <map>
#include <string>
#include <vector>

#include "profile/player_equipment_item.h"

namespace Zorvane {

// What a visit to the lobby brought.
struct Gains {
    int chests = 0;
    int heroes = 0;
    int upgrades = 0;  // levels of a hero or an item, and items better than any worn before in their slots
};

// What a player who never pays and watches no ads does between two runs: claims all that is due, opens every chest,
// spends the rest and wears what makes the fighter strongest. It works on the profile by the screens' rules. It
// remembers what each slot has held, so that only a better item than all of those counts as an upgrade: an item put
// back on is no progress, nor is one that was put on and taken off again in the same visit.
class ThriftyPlayer {
public:
    // Takes what the profile wears now as worn before.
    ThriftyPlayer();

    Gains VisitLobby();

    // The current hero and what it wears, in words.
    static std::string DescribeKit();

private:
    // Counts the slots that were given an item that beats all that they held after an earlier visit, and remembers
    // what they hold now.
    int RecordWorn(const std::map<PlayerEquipSlotType, int>& wornAtStart);

    // For each slot, the items that it held when a visit ended, at the levels that they had then.
    std::map<PlayerEquipSlotType, std::vector<PlayerEquipmentItem>> wornBefore;
};

}  // namespace Zorvane
