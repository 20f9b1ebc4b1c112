#pragma once

#include <vector>

#include "engine/base/random.h"
#include "match/arena/arena_theme.h"
#include "match/arena/outline.h"
#include "match/arena/props.h"

namespace Zorvane {

// All that is seen of an island and never moves: a few sheets of terrain, and the props on them.
class IslandScenery {
public:
    IslandScenery(const ArenaMap& map, const ArenaTheme& theme, Vec3 origin);

    void Draw(DrawList& list) const;

private:
    struct Sheet {
        std::shared_ptr<const Mesh> mesh;
        Paint paint;
        Material material;
    };

    void layLand(const Outline& land);
    void layLiquid(const Outline& land);
    void layPaving();
    void layShadows();
    void placeCellProps();
    void strew(const Outline& land);
    void place(const Props& props, Vec3 position, float yaw, float scale = 1);
    void placeLoosely(const Props& props, Vec3 position);

    const ArenaMap& map;
    const ArenaTheme& theme;
    Vec3 origin;
    RandomStream random;
    std::vector<Sheet> sheets;
    std::vector<PlacedProp> placed;
};

}  // namespace Zorvane
