#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/routine.h"

namespace Zorvane {

struct AppStoreProduct;
struct OfferData;

// What the offers' tiles and pop-ups say alike.
namespace OfferTerms {

bool StoreIsReady();
Routine UntilStoreIsReady();

// Null when the catalogue lacks it.
const AppStoreProduct* Product(std::string_view id);
// Does nothing without a product.
void Buy(const AppStoreProduct* product);
std::string PriceText(const AppStoreProduct& product);
// Another amount in the currency and format of the product's price.
std::string PriceText(const AppStoreProduct& product, double amount);

std::string HeroProductId(int skinId, int discountLevel);
// Per cent.
int HeroDiscount(int discountLevel);
std::string DiscountText(int discount);
// What the product would cost without the discount, rounded as a price is shown.
std::string PriceBeforeDiscount(const AppStoreProduct& product, int discount);

std::string BundleTitle(const OfferData& offer);
// What a bundle is said to be worth.
std::string BundleValue(const AppStoreProduct& product);

}  // namespace OfferTerms

}  // namespace Zorvane
