#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/base/event.h"

namespace Zorvane::Platform {

// No store that the game sells through keeps more sales waiting for the game at once: one that holds as many refuses
// new sales until the game confirms some.
inline constexpr size_t kMostUnconfirmedSales = 100;

// A purchase that the store has charged for.
struct Sale {
    std::string id;  // the store's own, never used for another sale
    std::string productId;
    bool again = false;  // delivered at an earlier launch, and not confirmed then
};

class Store {
public:
    virtual ~Store() = default;

    // Delivers again, once ready, every sale of an earlier launch that was not confirmed.
    virtual void Initialize() = 0;
    // Connected, with the product list fetched.
    virtual bool IsReady() const = 0;
    virtual double Price(std::string_view productId) const = 0;
    virtual std::string PriceText(std::string_view productId) const = 0;
    // Another amount in the currency and the format of that product's price, such as what it cost before a discount.
    virtual std::string PriceText(std::string_view productId, double amount) const = 0;
    // The application is paused while the store's sheet is in front. A cancelled, failed or refused purchase raises
    // nothing, and the store tells the player why itself.
    virtual void Buy(const std::string& productId) = 0;
    // The game has what the sale brought on its disk: the store forgets the sale and never delivers it again.
    virtual void Confirm(const std::string& saleId) = 0;

    // Raised for a sale when it is paid, and again at each launch until it is confirmed.
    Event<const Sale&> onPaid;
};

}  // namespace Zorvane::Platform
