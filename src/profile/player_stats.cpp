/*
 * Keeps the record of purchases and chests, and the discount level, which a purchase lowers and
 * time without one raises. GetStoreLevel also writes the fields it reads, and records no change
 * for that.
 */
#include "profile/player_stats.h"

#include "core/core.h"
#include "data/game_data.h"
#include "data/lookup.h"
#include "engine/system/clock.h"
#include "engine/system/log.h"
#include "profile/player_data.h"

namespace Zorvane {
namespace {

constexpr int64_t kHour = 3600 * Clock::kTicksPerSecond;

}  // namespace

bool PlayerStats::IsProductPurchased(std::string_view id) const {
    if (purchasedProducts.empty()) return false;
    const AppStoreProduct* product = Core::GameData->GetAppStoreProductById(id);
    if (!product) Log::Warning("There is no product with id {}", id);
    return product && Contains(purchasedProducts, product->androidId);
}

void PlayerStats::AddPurchasedProduct(std::string_view platformId) {
    // From 2 this gives 1, and so does 0, a level not yet set, through the lower bound.
    StoreLevel = std::max(StoreLevel - 1, GetMinStoreLevel());
    LastPurchaseTime = Clock::UtcTicks();
    if (!Contains(purchasedProducts, platformId)) {
        purchasedProducts.emplace_back(platformId);
        Core::Player->CallOnChanged(PlayerDataField::Balance);
    }
    Core::Player->CallOnChanged(PlayerDataField::Balance);
}

bool PlayerStats::WasGranted(std::string_view saleId) const { return Contains(grantedSales, saleId); }

void PlayerStats::AddGrantedSale(std::string_view saleId) {
    // Adds without looking for a duplicate, so WasGranted has to be asked first; the 101st id
    // pushes out the oldest.
    grantedSales.emplace_back(saleId);
    if (grantedSales.size() > kSalesKept) grantedSales.erase(grantedSales.begin());
}

void PlayerStats::AddOpenedChest(MoneyType keyType) {
    if (keyType == MoneyType::Key1) ++Chest1Opened;
    if (keyType == MoneyType::Key2) ++Chest2Opened;
    Core::Player->CallOnChanged(PlayerDataField::Balance);
}

int PlayerStats::GetStoreLevel() {
    const int64_t now = Clock::UtcTicks();
    if (StoreLevel == 0) StoreLevel = GetMaxStoreLevel();
    // A stamp ahead of a clock that was set back would delay the rise, so it is pulled to now.
    LastPurchaseTime = std::min(LastPurchaseTime, now);
    if (InstallTime == 0 || InstallTime > now) InstallTime = now;

    if (LastPurchaseTime == 0 && InstallTime <= now - 24 * kHour) ++StoreLevel;
    if (LastPurchaseTime < now - 72 * kHour) ++StoreLevel;
    // Both steps can apply in one call: 1 becomes 3 and is held to 2.
    return StoreLevel = std::clamp(StoreLevel, GetMinStoreLevel(), GetMaxStoreLevel());
}

}  // namespace Zorvane
