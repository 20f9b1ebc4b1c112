/*
 * Sells one store product: shows its price and amount whenever it is enabled, starts the purchase
 * on a click, and can close its screen once the product is bought.
 */
#include "ui/widgets/product_button.h"

#include "core/core.h"
#include "core/utils.h"
#include "data/game_data.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "services/in_app_store.h"
#include "ui/ui_base.h"

namespace Zorvane {

static const ComponentType<ProductButton> componentType;

void ProductButton::Describe(Fields& fields) {
    fields.Required("productId", productId);
    fields.Required("priceField", priceField);
    fields.Optional("amountField", amountField);
    fields.Optional("closesScreen", closesScreen);
}

const AppStoreProduct* ProductButton::product() const {
    // Null without a store, so a caller that gets a product may use Core::Store unchecked.
    return Core::Store ? Core::GameData->GetAppStoreProductById(productId) : nullptr;
}

void ProductButton::OnCreate() {
    node->Get<Button>()->onClick.Subscribe(this, [this] {
        if (product()) Core::Store->Buy(product()->PlatformStoreId());
    });
}

void ProductButton::OnEnable() {
    const AppStoreProduct* offered = product();
    if (!offered) return;
    priceField->SetText(Core::Store->GetPriceText(offered->PlatformStoreId()));
    // Shows the first reward's number only, even for a product with several.
    if (amountField && !offered->rewards.empty()) {
        amountField->SetText(Utils::NumberWithSpacec(offered->rewards.front().number));
    }
    // Enabling happens again and again; without this, each time would add another handler.
    Core::Store->onPurchased.Unsubscribe(this);
    Core::Store->onPurchased.Subscribe(this, [this](const AppStoreProduct& bought) {
        // Each button hears of every purchase, so the id must match its own.
        if (closesScreen && IsRunning() && bought.id == productId) node->GetInParents<UIBase>()->Hide();
    });
}

}  // namespace Zorvane
