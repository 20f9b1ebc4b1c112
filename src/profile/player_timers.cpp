/*
 * Marks daily bonuses as taken, by day id rather than by time.
 */
#include "profile/player_timers.h"

#include "core/core.h"
#include "profile/player_data.h"
#include "services/time_manager.h"

namespace Zorvane {

void PlayerTimers::OnDailyRewardTaken(int64_t time) {
    lastDailyRewardDay = TimeManager::GetDayId(time);
    OnSecondDailyRewardTaken();
}

// Leaves the day alone, so a first and a second on one day count as two.
void PlayerTimers::OnSecondDailyRewardTaken() {
    ++dailyRewardsTaken;
    Core::Player->CallOnChanged(PlayerDataField::Balance);
}

bool PlayerTimers::IsDailyRewardTakenToday(int64_t time) const {
    return !TimeManager::IsLaterDay(time, lastDailyRewardDay);
}

}  // namespace Zorvane
