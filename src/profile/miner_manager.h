#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace Zorvane {

// The miner digs one gem in each period into a chest of limited size, up to a total for each run.
class MinerManager : public Component {
public:
    bool IsActive() const;
    // The chest goes on filling after the run's time is up, so ask `IsActive` as well.
    int64_t CrystalsInside() const;
    // Empties the chest into the profile, with the reward pop-up.
    void Collect();
    // Brings time stamps back from the future, where setting the device's clock back has left them.
    void UpdateRestoreByType();
};

}  // namespace Zorvane
