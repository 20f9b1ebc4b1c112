#pragma once

#include <cstdint>

namespace Zorvane {

// When the free things were last taken, in ticks, and how many of the current series.
struct PlayerTimers {
    int64_t freeGeneralCasePickup = 0;
    int numberOfGeneralCasePickups = 0;
    int64_t freeHardPickup = 0;
    int numberOfHardPickups = 0;
    int64_t freeSoftPickup = 0;
    int numberOfSoftPickups = 0;

    int64_t lastDailyRewardDay = 0;  // a day id
    int dailyRewardsTaken = 0;       // second helpings included

    void OnDailyRewardTaken(int64_t time);
    void OnSecondDailyRewardTaken();
    // Only a day later than the last one taken pays: with the clock set back, today's is taken as well.
    bool IsDailyRewardTakenToday(int64_t time) const;
};

}  // namespace Zorvane
