#pragma once

namespace Zorvane {

// `Offer` marks what is sold for real money only. `RewardAds` are tickets, one for each rewarded ad watched.
enum class MoneyType { Soft, Hard, Offer, Key1, Key2, Energy, PortalCrystals, RewardAds };

struct Price {
    MoneyType priceType = MoneyType::Soft;
    int priceValue = 0;
};

}  // namespace Zorvane
