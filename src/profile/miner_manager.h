#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace Zorvane {

// The miner digs one gem in each period into a chest of limited size, up to a total for each run, until the run's time
// is up. Each of these first brings the run's stamps to a right time, should the clock have been wrong when they were
// made, which changes the profile.
class MinerManager : public Component {
public:
    bool IsActive();
    // What a run dug stays in the chest after its time is up, so ask `IsActive` as well.
    int64_t CrystalsInside();
    // Empties the chest into the profile, with the reward pop-up.
    void Collect();
    void UpdateRestoreByType();
};

}  // namespace Zorvane
