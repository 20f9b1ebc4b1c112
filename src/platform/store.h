#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.h"

namespace Zorvane::Platform {

class Store {
public:
    virtual ~Store() = default;

    virtual void Initialize() = 0;
    // Connected, with the product list fetched.
    virtual bool IsReady() const = 0;
    virtual double Price(std::string_view productId) const = 0;
    virtual std::string PriceText(std::string_view productId) const = 0;
    // Another amount in the currency and the format of that product's price, such as what it cost before a discount.
    virtual std::string PriceText(std::string_view productId, double amount) const = 0;
    // The application is paused while the store's sheet is in front. A cancelled or failed purchase raises nothing.
    virtual void Buy(const std::string& productId) = 0;

    Event<const std::string&> onPaid;
};

}  // namespace Zorvane::Platform
