/*
 * Refills energy by the periods that have passed since a stored time, and takes the price of a
 * match. The two methods share that time: refilling moves it on, and spending restarts it when the
 * energy drops below full.
 */
#include "profile/energy_manager.h"

#include "core/core.h"
#include "data/game_settings.h"
#include "engine/system/clock.h"
#include "profile/player_data.h"
#include "services/time_manager.h"

namespace Zorvane {

void EnergyManager::UpdateRestoreByType() {
    const EnergyData& rules = Core::GameSettings->Energy;
    PlayerBalance& balance = Core::Player->Balance();
    const int64_t now = Clock::UtcTicks();
    const int64_t period = rules.restorePeriodSec * Clock::kTicksPerSecond;

    // Zero means that no time was ever stored: the player starts full.
    if (balance.LastEnergyRestoreTime() == 0) {
        balance.SetLastEnergyRestoreTime(now);
        balance.SetEnergy(rules.maxEnergy);
        Core::Player->CallOnChanged(PlayerDataField::Balance);
    }
    // A restore time ahead of a clock set back stays there: nothing refills until the clock passes it.
    while (balance.Energy() < rules.maxEnergy && TimeManager::Since(balance.LastEnergyRestoreTime(), now) > period) {
        const int64_t before = balance.LastEnergyRestoreTime();
        // Moves on by one period, not to now, so the rest carries over: with a period of 300
        // seconds and 700 passed, two refills are made and 100 seconds count towards the next.
        balance.SetLastEnergyRestoreTime(before + period);
        if (balance.LastEnergyRestoreTime() <= before) break;  // the profile does not keep the time
        balance.SetEnergy(std::min<int64_t>(balance.Energy() + rules.restoreEnergyByPeriod, rules.maxEnergy));
        Core::Player->CallOnChanged(PlayerDataField::Balance);
    }
}

bool EnergyManager::SpendEnergy() {
    const EnergyData& rules = Core::GameSettings->Energy;
    PlayerBalance& balance = Core::Player->Balance();
    // Must be read before SpendMoney changes the balance.
    const bool wasFull = balance.Energy() >= rules.maxEnergy;
    if (!Core::Player->SpendMoney(MoneyType::Energy, rules.energyPerGame, "PlayGame", "PlayGame")) return false;
    if (wasFull && balance.Energy() < rules.maxEnergy) {
        // The stored time stands still while the energy is full; without a fresh one, that idle
        // time would be refilled at once. Below full, the period already running goes on.
        balance.SetLastEnergyRestoreTime(Clock::UtcTicks());
        Core::Player->CallOnChanged(PlayerDataField::Balance);
    }
    return true;
}

}  // namespace Zorvane
