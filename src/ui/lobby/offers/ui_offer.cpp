/*
 * Opens the seasonal pack unless it has been bought, and on its purchase closes and announces the
 * rewards.
 */
#include "ui/lobby/offers/ui_offer.h"

#include "core/core.h"
#include "data/game_data.h"
#include "engine/scene/fields.h"
#include "profile/player_data.h"
#include "services/in_app_store.h"

namespace Zorvane {

static const ComponentType<UIOffer> componentType;

void UIOffer::Init() {
    Core::Store->onPurchased.Subscribe(this, [this](const AppStoreProduct& product) {
        // Purchases are matched by this fixed id, not by the offerId that was passed to Show.
        if (product.id != "winterpack") return;
        Hide();
        std::ranges::for_each(product.rewards, &Reward::Announce);
    });
}

void UIOffer::Show(int offerId) {
    const AppStoreProduct* product = Core::GameData->AppStoreData.GetOffer(offerId);
    if (product && !Core::Player->Stats().IsProductPurchased(product->id)) UIBase::Show();
}

}  // namespace Zorvane
