#pragma once

#include <vector>

#include "engine/physics/contacts.h"
#include "engine/physics/simulation.h"

namespace Zorvane {

// The engine's side of the physics: steps the running bodies and colliders. Needs the kits to be loaded.
class PhysicsWorld {
public:
    PhysicsWorld();

    void Step(float dt);
    // Puts the nodes that far between their bodies' last two poses.
    void ShowBodies(float fraction);

private:
    void SortBodies();
    void SeparateWalkers();

    Simulation simulation;
    Contacts contacts;
    std::vector<RigidBody*> walking, tumbling;
};

}  // namespace Zorvane
