#pragma once

#include <array>
#include <functional>
#include <vector>

#include "match/arena/arena_map.h"

namespace Zorvane {

// A set of cells as a flat figure with every corner rounded, so that a lone cell is a disc.
struct Outline {
    // A piece of the inside, clockwise from above. A triangle repeats its last corner.
    struct Patch {
        std::array<Vec3, 4> corners;
        Cell cell;
    };
    // A piece of the border. Seen from outside, it runs from left to right.
    struct Edge {
        std::array<Vec3, 2> ends;
        std::array<Vec3, 2> outwards;
        Cell within, beyond;
    };

    static Outline Trace(const ArenaMap& map, const std::function<bool(Cell)>& contains);

    std::vector<Patch> patches;
    std::vector<Edge> edges;
};

}  // namespace Zorvane
