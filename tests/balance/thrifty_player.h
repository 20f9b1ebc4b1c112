#pragma once

#include <string>

namespace Zorvane {

// What a player who never pays and watches no ads does between two runs: claims all that is due, opens every chest,
// wears the best and spends the rest. It works on the profile by the screens' rules, and returns what was gained.
struct Gains {
    int chests = 0;
    int heroes = 0;
    int upgrades = 0;  // levels of a hero or an item, and better items put on
};
Gains VisitLobby();

// The current hero and what it wears, in words.
std::string DescribeKit();

}  // namespace Zorvane
