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
    // The store's ids of the last sales granted, so that a store that delivers one again is not paid twice. A store
    // delivers a sale again until the game confirms it, which the game does once the grant is on disk, so only as many
    // as the store keeps waiting can come again; with fewer kept, each one granted again would push out another that
    // is still to come.
    std::vector<std::string> grantedSales;
    static constexpr size_t kSalesKept = 100;

    // By the catalogue's id.
    bool IsProductPurchased(std::string_view id) const;
    void AddPurchasedProduct(std::string_view platformId);
    void AddOpenedChest(MoneyType keyType);
    bool WasGranted(std::string_view saleId) const;
    // Records no change by itself: it goes with the purchase.
    void AddGrantedSale(std::string_view saleId);

    // The depth of the discounts: 1 for three days after a purchase, otherwise 2.
    int GetStoreLevel();
    static constexpr int GetMinStoreLevel() { return 1; }
    static constexpr int GetMaxStoreLevel() { return 2; }
};

}  // namespace Zorvane
