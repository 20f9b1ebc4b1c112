#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace Zorvane {

// What a world's islands are made of.
class ArenaTheme : public Component {
public:
    // Its colour wanders between the two; `edge` is a lawn's lip, a path's kerb or the foam on a shore.
    struct Surface {
        void Describe(Fields& fields);

        Color color, patches, edge;
        Material material;
        float glow = 0;
    };

    void Describe(Fields& fields) override;

    Surface ground, paving, liquid;
    Color cliffTop, cliffBottom, shadow;

    // Variants to pick from, about the origin. The first five fill a cell; a bridge runs along z.
    std::vector<Node*> walls, trees, boulders, traps, bridges;
    // Strewn over open ground, along the island's rim, on the liquid and down the cliffs.
    std::vector<Node*> tufts, fringe, floats, crags;
};

// Gives the ground one of its patterns.
class MapColor : public Component {
public:
    static inline int mapIndex = 0;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Material mapColorMaterial;
    std::vector<Sprite> textures;
};

}  // namespace Zorvane
