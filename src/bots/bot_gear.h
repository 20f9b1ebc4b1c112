#pragma once

#include <array>

#include "data/stats_container.h"

namespace Zorvane {

class BotController;

// How good a bot's armour, weapon, hero and ring are to be.
struct BotGear {
    struct Slot {
        int quality = -1;  // below 0, nothing
        int level = 0;

        bool operator==(const Slot&) const = default;
    };

    // The points go round the slots again and again, raising quality on one round and level on the next.
    static BotGear ForBudget(int budget);
    // Draws things of those qualities, and tells the controller its hero and weapon.
    StatsContainer Roll(BotController& controller) const;

    std::array<Slot, 4> slots;
};

}  // namespace Zorvane
