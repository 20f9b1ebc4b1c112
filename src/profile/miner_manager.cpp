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

}  // namespace

bool MinerManager::IsActive() const {
    const PlayerBalance& balance = Core::Player->Balance();
    const int64_t duration = Rules().minerDurationSec * Clock::kTicksPerSecond;
    return TimeManager::Since(balance.MinerStart, Clock::UtcTicks()) <= duration &&
           balance.MinerTotalCollected < Rules().totalMinerCrystals;
}

int64_t MinerManager::CrystalsInside() const {
    const PlayerBalance& balance = Core::Player->Balance();
    const int64_t dug = TimeManager::Since(balance.MinerLastClaim, Clock::UtcTicks()) / Period();
    const int64_t left = Rules().totalMinerCrystals - balance.MinerTotalCollected;
    return std::max<int64_t>(0, std::min<int64_t>({dug, Rules().maxMinerChest, left}));
}

void MinerManager::Collect() {
    const int amount = static_cast<int>(CrystalsInside());
    if (amount == 0) return;
    Reward{RewardType::MoneyHard, amount}.Take(true, "miner");
    PlayerBalance& balance = Core::Player->Balance();
    balance.MinerTotalCollected += amount;
    // A full chest has stopped the digging; otherwise the period that has begun carries over.
    const bool wasFull = amount == Rules().maxMinerChest;
    balance.MinerLastClaim = wasFull ? Clock::UtcTicks() : balance.MinerLastClaim + amount * Period();
    Core::Player->CallOnChanged(PlayerDataField::Balance);
}

void MinerManager::UpdateRestoreByType() {
    PlayerBalance& balance = Core::Player->Balance();
    const int64_t now = Clock::UtcTicks();
    for (int64_t* stamp : {&balance.MinerStart, &balance.MinerLastClaim}) {
        if (*stamp <= now || *stamp - now <= TimeManager::kFurthestAhead) continue;
        Log::Warning("The miner's stamp {} lies more than a year ahead of the clock; it counts from now", *stamp);
        *stamp = now;
    }
}

}  // namespace Zorvane
