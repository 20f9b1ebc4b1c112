#include "profile/miner_manager.h"

#include "core/core.h"
#include "data/game_settings.h"
#include "engine/system/clock.h"
#include "engine/system/log.h"
#include "profile/player_data.h"
#include "services/time_manager.h"

namespace Zorvane {
namespace {

const MinerData& Rules() { return Core::GameSettings->Miner; }
int64_t Period() { return Rules().restorePeriodSec * Clock::kTicksPerSecond; }
int64_t Duration() { return Rules().minerDurationSec * Clock::kTicksPerSecond; }

// A run was paid for, so however far the clock has gone back, its stamps stay, and it waits for the clock to pass them.
int64_t Since(int64_t stamp) { return TimeManager::SincePaid(stamp, Clock::UtcTicks()); }

}  // namespace

bool MinerManager::IsActive() const {
    const PlayerBalance& balance = Core::Player->Balance();
    return balance.MinerStart > 0 && Since(balance.MinerStart) <= Duration() &&
           balance.MinerTotalCollected < Rules().totalMinerCrystals;
}

int64_t MinerManager::CrystalsInside() const {
    const PlayerBalance& balance = Core::Player->Balance();
    if (balance.MinerStart <= 0) return 0;
    // Digging stops when the run's time is up, and what it dug until then waits in the chest.
    const int64_t overtime = std::max<int64_t>(0, Since(balance.MinerStart) - Duration());
    const int64_t dug = (Since(balance.MinerLastClaim) - overtime) / Period();
    const int64_t left = Rules().totalMinerCrystals - balance.MinerTotalCollected;
    return std::max<int64_t>(0, std::min<int64_t>({dug, Rules().maxMinerChest, left}));
}

void MinerManager::Collect() {
    const int amount = static_cast<int>(CrystalsInside());
    if (amount == 0) return;
    Reward{RewardType::MoneyHard, amount}.Take(true, "miner");
    PlayerBalance& balance = Core::Player->Balance();
    balance.MinerTotalCollected += amount;
    // A full chest has stopped the digging, which starts again now, or where the run begins if the clock is behind it;
    // otherwise the period that has begun carries over.
    const bool wasFull = amount == Rules().maxMinerChest;
    const int64_t now = Clock::UtcTicks();
    balance.MinerClockSeen = std::max(balance.MinerClockSeen, now);
    balance.MinerLastClaim = wasFull ? std::max(now, balance.MinerStart) : balance.MinerLastClaim + amount * Period();
    Core::Player->CallOnChanged(PlayerDataField::Balance);
}

void MinerManager::UpdateRestoreByType() {
    PlayerBalance& balance = Core::Player->Balance();
    // A profile from before the time was kept trusts its stamps.
    if (balance.MinerClockSeen <= 0) balance.MinerClockSeen = std::max(balance.MinerStart, balance.MinerLastClaim);
    for (int64_t* stamp : {&balance.MinerStart, &balance.MinerLastClaim}) {
        if (*stamp <= balance.MinerClockSeen) continue;
        Log::Warning(
            "The miner's stamp {} lies past the time on the clock when it last stamped, {}; it counts from then",
            *stamp, balance.MinerClockSeen);
        *stamp = stamp == &balance.MinerLastClaim ? balance.MinerStart : balance.MinerClockSeen;
    }
}

}  // namespace Zorvane
