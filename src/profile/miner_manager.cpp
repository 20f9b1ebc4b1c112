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

// A run was paid for, so its stamps go by the paid reads of the time, and follow the clock before anything is counted
// from them.
PlayerBalance& Stamps() {
    PlayerBalance& balance = Core::Player->Balance();
    int64_t* const stamps[] = {&balance.MinerStart, &balance.MinerLastClaim};
    const int64_t start = balance.MinerStart, claim = balance.MinerLastClaim;
    if (TimeManager::FollowClock(stamps, balance.MinerClockSeen, Clock::UtcTicks())) {
        Log::Info("The clock was wrong when the miner's stamps {} and {} were made; they are taken as {} and {}", start,
                  claim, balance.MinerStart, balance.MinerLastClaim);
        Core::Player->CallOnChanged(PlayerDataField::Balance);
    }
    return balance;
}

int64_t Since(int64_t stamp) { return TimeManager::SincePaid(stamp, Clock::UtcTicks()); }

}  // namespace

bool MinerManager::IsActive() {
    const PlayerBalance& balance = Stamps();
    return balance.MinerStart > 0 && Since(balance.MinerStart) <= Duration() &&
           balance.MinerTotalCollected < Rules().totalMinerCrystals;
}

int64_t MinerManager::CrystalsInside() {
    const PlayerBalance& balance = Stamps();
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
    // otherwise the period that has begun carries over. Nothing is in the chest while the clock is wrong, so the time
    // stamped here is a right one.
    const bool wasFull = amount == Rules().maxMinerChest;
    const int64_t now = Clock::UtcTicks();
    balance.MinerClockSeen = std::max(balance.MinerClockSeen, now);
    balance.MinerLastClaim = wasFull ? std::max(now, balance.MinerStart) : balance.MinerLastClaim + amount * Period();
    Core::Player->CallOnChanged(PlayerDataField::Balance);
}

void MinerManager::UpdateRestoreByType() { Stamps(); }

}  // namespace Zorvane
