/*
 * Builds the product ids, prices and discount texts for the offers' tiles and pop-ups, so that
 * both state the same terms. A caller looks its product up in the game data, then passes it on to
 * be priced or bought through the store. Pricing and buying use Core::Store without a null check,
 * so StoreIsReady must hold first; UntilStoreIsReady lets a routine wait for that.
 */
#include "ui/lobby/offers/offer_terms.h"

#include "core/core.h"
#include "core/localization.h"
#include "core/utils.h"
#include "data/game_data.h"
#include "data/game_settings.h"
#include "services/in_app_store.h"
#include "ui/timing.h"

namespace Zorvane {
namespace {

constexpr float kStorePollSeconds = 0.5f;
constexpr int kBundleValueFactor = 4;

double PriceOf(const AppStoreProduct& product) { return Core::Store->GetPrice(product.PlatformStoreId()); }

}  // namespace

namespace OfferTerms {

bool StoreIsReady() { return Core::Store && Core::Store->IsReady(); }

Routine UntilStoreIsReady() {
    while (!StoreIsReady()) co_await Seconds(kStorePollSeconds);
}

const AppStoreProduct* Product(std::string_view id) { return Core::GameData->GetAppStoreProductById(id); }

void Buy(const AppStoreProduct* product) {
    if (product) Core::Store->Buy(product->PlatformStoreId());
}

std::string PriceText(const AppStoreProduct& product) { return Core::Store->GetPriceText(product.PlatformStoreId()); }
std::string PriceText(const AppStoreProduct& product, double amount) {
    return Core::Store->GetPriceText(product.PlatformStoreId(), amount);
}

std::string HeroProductId(int skinId, int discountLevel) {
    // Skin 7 at discount level 2 gives "hero_offer_7_2", which must match an id in the catalogue.
    return fmt::format("hero_offer_{}_{}", skinId, discountLevel);
}

int HeroDiscount(int discountLevel) {
    switch (discountLevel) {
        case 1: return Core::GameSettings->HeroOfferDiscount1;
        case 2: return Core::GameSettings->HeroOfferDiscount2;
        // Any other level means no discount.
        default: return 0;
    }
}

std::string DiscountText(int discount) { return fmt::format("-{}%", discount); }

std::string PriceBeforeDiscount(const AppStoreProduct& product, int discount) {
    // Undoes the discount: a price of 7 at 30 per cent off gives 7 / 70 * 100 = 10. The discount
    // must stay below 100, or the divisor reaches zero.
    return PriceText(product, Utils::RoundMoney(PriceOf(product) / (100 - discount) * 100));
}

std::string BundleTitle(const OfferData& offer) { return Translate(fmt::format("offer_title_{}", offer.id)); }
std::string BundleValue(const AppStoreProduct& product) {
    return PriceText(product, PriceOf(product) * kBundleValueFactor);
}

}  // namespace OfferTerms

}  // namespace Zorvane
