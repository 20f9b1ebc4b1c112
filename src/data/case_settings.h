#pragma once

#include <vector>

#include "data/price.h"
#include "data/reward.h"

namespace Zorvane {

// The shop's free pick-ups and the prices of its chests. Periods are in seconds: the short one lies between two
// pick-ups, the big one follows the last of a series.
struct CaseSettings {
    Reward advSoftReawrd, advHardReward;
    Price key1HardPrice, key2HardPrice;
    double advSoftPeriod = 0, advSoftBigPeriod = 0;
    int advSoftNumber = 0;
    double advHardPeriod = 0, advHardBigPeriod = 0;
    int advHardNumber = 0;
    double freeCasePeriod = 0, advCasePeriod = 0;
    int advCasesNumber = 0;
    std::vector<CaseReward> GeneralRewards, MoneyRewards, DailyCaseRewards;

    Price GetChestPriceByKey(MoneyType key) const { return key == MoneyType::Key2 ? key2HardPrice : key1HardPrice; }
    const CaseReward* GetDailyCaseReward() const;
};

}  // namespace Zorvane
