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

void InAppStore::onPaid(const std::string& platformId) {
    const AppStoreProduct* product = Core::GameData->GetAppStoreProductByPlatformId(platformId);
    if (!product) return Log::Error("The catalogue has no product {}", platformId);

    for (const Reward& reward : product->rewards) {
        if (reward.type == RewardType::UnlockSkinInApp)
            DeviceSettings::SetInt(Reward::kPurchasedSkinSetting, reward.valueInt);
        reward.Take(!AnnouncesItself(*product), product->id, false);
    }
    Core::Player->Stats().AddPurchasedProduct(platformId);
    // What was paid for must not wait for the end of a match to reach the disk.
    Core::Player->SaveLocal();
    onPurchased.Raise(*product);
}

}  // namespace Zorvane
