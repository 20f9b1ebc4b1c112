#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Zorvane {

struct AppStoreProduct;
namespace Platform {
struct Sale;
}

// Sells the catalogue's products through the platform's store. Every id here is a product's `PlatformStoreId`.
class InAppStore : public Component {
public:
    void Init();
    bool IsReady() const;

    std::string GetPriceText(std::string_view platformId) const;
    // Another amount, written as that product's price is.
    std::string GetPriceText(std::string_view platformId, double amount) const;
    double GetPrice(std::string_view platformId) const;
    // A purchase that is cancelled or fails raises nothing.
    void Buy(const std::string& platformId);

    // Raised once the product's rewards are in the profile and the purchase is recorded.
    Event<const AppStoreProduct&> onPurchased;

private:
    void onPaid(const Platform::Sale& sale);
};

}  // namespace Zorvane
