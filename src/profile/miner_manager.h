#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace Zorvane {

// The miner digs one gem in each period into a chest of limited size, up to a total for each run, until the run's time
// is up.
class MinerManager : public Component {
public:
    bool IsActive() const;
    // What a run dug stays in the chest after its time is up, so ask `IsActive` as well.
    int64_t CrystalsInside() const;
    // Empties the chest into the profile, with the reward pop-up.
    void Collect();
    // A clock set back, by however much, leaves the stamps ahead of it, and the miner digs nothing until it passes them
    // again; none is moved for it. A stamp later than the clock showed when the miner was last stamped is damage, which
    // no clock wrote: the start is brought to that time and the last claim to the start, so that the run goes on and
    // its chest fills from empty, rather than never.
    void UpdateRestoreByType();
};

}  // namespace Zorvane
