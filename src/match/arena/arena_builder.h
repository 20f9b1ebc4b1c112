#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Zorvane {

class ArenaMap;

// Turns the marks on its node's FloatingIsland into the points, traps and stands of a match, before the hub looks for
// them.
class ArenaBuilder : public Component {
public:
    void Describe(Fields& fields) override;

private:
    bool WakesFirst() const override { return true; }
    void OnCreate() override;

    void markPoints(const ArenaMap& map) const;
    void placeCorners(const ArenaMap& map) const;

    // Each of these gets a child for every point.
    Node *spawnPoints{}, *tutorialPoints{}, *wayPoints{}, *ringCenters{};
    Node *leftBottom{}, *rightTop{};
    Template trap, stand;
};

}  // namespace Zorvane
