#pragma once

#include <memory>
#include <span>

#include "engine/physics/volume.h"

namespace Zorvane {

class RigidBody;

// Bullet's part of the physics: the bodies that tumble, their joints, and the fixed colliders that they bounce off.
// It mirrors the components afresh at each step, so nothing needs to tell it of a change.
class Simulation {
public:
    Simulation();
    ~Simulation();

    // Parents come before their children. Sets the bodies' poses and velocities, and leaves their nodes alone.
    void Step(std::span<RigidBody* const> tumbling, float dt);

private:
    struct World;

    std::unique_ptr<World> world;
};

// The slow, general case of `GapBetween`.
Gap GapBetweenAnyVolumes(const Volume& first, const Volume& second);

}  // namespace Zorvane
