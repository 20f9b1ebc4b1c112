/*
 * Shows the price of the end of ads and closes itself once that product is bought. Both the price
 * and the purchase check go by kProductId, so the two cannot drift apart.
 */
#include "ui/lobby/offers/ui_developer_message.h"

#include "core/core.h"
#include "core/localization.h"
#include "data/app_store_data.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "match/arena/player_teleport_point.h"
#include "services/in_app_store.h"
#include "ui/lobby/offers/offer_terms.h"

namespace Zorvane {

static const ComponentType<UIDeveloperMessage> componentType;

constexpr std::string_view kProductId = "noads";

void UIDeveloperMessage::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("priceField", priceField);
}

void UIDeveloperMessage::Init() {
    Core::Store->onPurchased.Subscribe(this, [this](const AppStoreProduct& product) {
        if (product.id == kProductId && Active()) Hide();
    });
}

void UIDeveloperMessage::Show() {
    UIBase::Show();
    // Without the product the pop-up still opens, and the price field keeps its earlier text.
    if (const AppStoreProduct* product = OfferTerms::Product(kProductId)) {
        priceField->SetText(Translate("noads_arena_disc2", OfferTerms::PriceText(*product)));
    }
}

void UIDeveloperMessage::Hide() {
    UIBase::Hide();
    // Runs on every close, whether or not anything was bought.
    PlayerTeleportPoint::UpdateDeveloper();
}

}  // namespace Zorvane
