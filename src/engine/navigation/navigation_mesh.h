#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

class dtNavMeshQuery;

namespace Zorvane {

// Where an agent can stand: on the fixed colliders of the walkable layers, clear of those of the blocking layers. It
// is baked at the first query, from the colliders that are running then.
class NavigationMesh : public Component {
public:
    NavigationMesh();
    ~NavigationMesh() override;

    // Of the mesh enabled last; null without one, or when it has no ground.
    static const dtNavMeshQuery* CurrentQuery();

    void Describe(Fields& fields) override;
    bool WakesFirst() const override { return true; }
    void OnEnable() override;

private:
    struct Baked;

    std::unique_ptr<Baked> Bake() const;

    LayerMask walkable = LayerMask::Named("Ground");
    LayerMask blocking = LayerMask::Named("Obstacles PlayerObstacles River");
    float agentRadius = 0.5f;
    std::unique_ptr<Baked> baked;
};

}  // namespace Zorvane
