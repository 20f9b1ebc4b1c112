#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace Zorvane {

struct PlayerBalance;

// The miner digs one gem in each period into a chest of limited size, up to a total for each run, until the run's time
// is up. A run is paid for, so no clock that the player sets may cost any of it: every rule of the miner's clock is
// here, and the profile's reader and the screens alike go by them.
class MinerManager : public Component {
public:
    // These read the run as it stands at the time on the clock, and change nothing.
    bool IsActive() const;
    // What a run dug stays in the chest after its time is up, so ask `IsActive` as well.
    int64_t CrystalsInside() const;
    // Until the next gem, never more than a period; zero once none can come into the chest.
    int64_t UntilNextCrystal() const;

    // Moves the run's stamps after a clock that was set back, or that was wrong when they were made, which changes the
    // profile only when one of them had to move.
    void UpdateRestoreByType();
    // Empties the chest into the profile, with the reward pop-up.
    void Collect();

    // A fresh run, bought at `now`, with a full chest.
    static void Begin(PlayerBalance& balance, int64_t now);
    // Brings the stamps of a profile that was just read within what a clock can have made, with a log line for each
    // that was not.
    static void HoldStamps(PlayerBalance& balance);
};

}  // namespace Zorvane
