#include "services/in_app_store.h"

#include "core/core.h"
#include "data/game_data.h"
#include "engine/system/device_settings.h"
#include "engine/system/log.h"
#include "platform/platform.h"
#include "platform/store.h"
#include "profile/player_data.h"

namespace Zorvane {

using Platform::Services;

static_assert(PlayerStats::kSalesKept >= Platform::kMostUnconfirmedSales);

// These have a pop-up or a reward that shows what they brought.
static bool AnnouncesItself(const AppStoreProduct& product) {
    return product.IsHeroOffer() || product.id == "winterpack" || product.id == "noads";
}

void InAppStore::Init() {
    Services.store->onPaid.Subscribe(this, &InAppStore::onPaid);
    Services.store->Initialize();
}

bool InAppStore::IsReady() const { return Services.store->IsReady(); }
std::string InAppStore::GetPriceText(std::string_view platformId) const {
    return Services.store->PriceText(platformId);
}
std::string InAppStore::GetPriceText(std::string_view platformId, double amount) const {
    return Services.store->PriceText(platformId, amount);
}
double InAppStore::GetPrice(std::string_view platformId) const { return Services.store->Price(platformId); }
void InAppStore::Buy(const std::string& platformId) { Services.store->Buy(platformId); }

// A sale comes again until it is confirmed, which happens only once the profile that holds its grant is on disk: a
// game ended before that grants it at the next launch, and one ended after it finds the sale in the profile.
void InAppStore::onPaid(const Platform::Sale& sale) {
    const AppStoreProduct* product = Core::GameData->GetAppStoreProductByPlatformId(sale.productId);
    // Nothing can ever be granted for it, and kept waiting it would take a place that the store has for real sales.
    if (!product) {
        Log::Error("The catalogue has no product {}, so its sale is dropped", sale.productId);
        return Services.store->Confirm(sale.id);
    }

    PlayerData& player = *Core::Player;
    const bool granted = player.Stats().WasGranted(sale.id);
    if (!granted) {
        if (sale.again) Log::Info("A purchase of {} that did not reach the disk is granted now", sale.productId);
        for (const Reward& reward : product->rewards) {
            if (reward.type == RewardType::UnlockSkinInApp)
                DeviceSettings::SetInt(Reward::kPurchasedSkinSetting, reward.valueInt);
            reward.Take(!AnnouncesItself(*product), product->id, false);
        }
        player.Stats().AddGrantedSale(sale.id);
        player.Stats().AddPurchasedProduct(sale.productId);
        onPurchased.Raise(*product);
    }
    // What was paid for must not wait for the end of a match to reach the disk. The pop-ups that announce a purchase
    // may add to it, so the write that counts starts after them.
    player.SaveLocal([id = sale.id] {
        if (Platform::Services.store) Platform::Services.store->Confirm(id);
    });
}

}  // namespace Zorvane
