#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/price.h"

namespace Zorvane {

// What the player has played and bought. Times are UTC ticks.
struct PlayerStats {
    std::vector<std::string> purchasedProducts;  // by the platform store's ids
    int64_t GamesPlayed = 0;
    int64_t Chest1Opened = 0, Chest2Opened = 0;
    int StoreLevel = 0;
    int64_t LastPurchaseTime = 0;
    int64_t InstallTime = 0;

    // By the catalogue's id.
    bool IsProductPurchased(std::string_view id) const;
    void AddPurchasedProduct(std::string_view platformId);
    void AddOpenedChest(MoneyType keyType);

    // The depth of the discounts: 1 for three days after a purchase, otherwise 2.
    int GetStoreLevel();
    static constexpr int GetMinStoreLevel() { return 1; }
    static constexpr int GetMaxStoreLevel() { return 2; }
};

}  // namespace Zorvane
