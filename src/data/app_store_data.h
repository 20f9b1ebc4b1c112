#pragma once

#include <string>
#include <vector>

#include "data/reward.h"

namespace Zorvane {

enum class ProductType { Consumable, NonConsumable, Subscription, Unknown };

// Something sold for real money.
struct AppStoreProduct {
    std::vector<Reward> rewards;
    std::string id;  // as the game calls it
    std::string androidId, iosId;
    ProductType productTypeIos{}, productTypeAndroid{};

    ProductType productType() const { return productTypeAndroid; }
    const std::string& PlatformStoreId() const { return androidId; }
    bool IsHeroOffer() const { return androidId.find("hero_offer") != std::string::npos; }
};

// Both are -1 when there is no offer.
struct HeroOffer {
    int skinId = -1;
    int discountId = -1;

    explicit operator bool() const { return skinId != -1; }
};

struct AppStoreData {
    std::vector<AppStoreProduct> products;

    // The seasonal pack for id 1, else null.
    const AppStoreProduct* GetOffer(int id) const;
    // Moves on to another hero, and restarts the offer's timer, once the time of the last is up.
    static HeroOffer GetActiveHeroOffer();

    // Kept in the device settings.
    static int heroOfferSkinId();
    static int heroOfferDiscountId();
};

}  // namespace Zorvane
