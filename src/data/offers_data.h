#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/reward.h"

namespace Zorvane {

// A bundle that is on sale for a limited time. Its clock starts when a screen first asks with `create` set, and is kept
// in the device settings. Times are in ticks.
struct OfferData {
    int id = 0;
    std::vector<Reward> rewards;
    std::string productId;
    int levelLock = 0;
    int worldLock = 0;  // must be open, if there is such a world
    int64_t secondsTimer = 0;

    bool CanBeShown() const;
    // Zero once it is over, and never more than the offer's whole time, however the clock is set.
    int64_t GetTimeLeft(bool createStartTimeIfNotExist) const;
    int64_t GetOfferStartTime(bool createStartTimeIfNotExist) const;

    // Whether it has popped up unasked.
    bool IsShownAgressive() const;
    void SetIsShownAgressive(bool shown) const;
};

struct OffersData {
    std::vector<OfferData> all;

    const OfferData* GetOffer(int id) const;
    bool HasOfferWithProduct(std::string_view productId) const;
};

}  // namespace Zorvane
