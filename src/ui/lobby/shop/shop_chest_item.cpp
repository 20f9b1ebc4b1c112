/*
 * Shows one chest's price in the shop and passes a tap on to the opening screen. While enabled,
 * the item follows changes in the player's data, so that the key, the attention mark and the gem
 * price match what the player holds. The means of payment is picked at the moment of the tap, and
 * the opening screen does the charging.
 */
#include "ui/lobby/shop/shop_chest_item.h"

#include "core/core.h"
#include "core/utils.h"
#include "data/game_data.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "profile/player_data.h"
#include "ui/lobby/shop/ui_bank.h"
#include "ui/lobby/shop/ui_open_case.h"
#include "ui/ui_core.h"

namespace Zorvane {

static const ComponentType<ShopChestItem> componentType;

void ShopChestItem::Describe(Fields& fields) {
    fields.Required("keyType", keyType);
    fields.Required("priceKeyField", priceKeyField);
    fields.Required("priceHardField", priceHardField);
    fields.Optional("priceWatchAdsField", priceWatchAdsField);
    fields.Required("attention", attention);
}

void ShopChestItem::OnCreate() {
    node->Get<Button>()->onClick.Subscribe(this,
                                           [this] { openChest(hasKey() ? ChestOpenType::Key : ChestOpenType::Hard); });
}

void ShopChestItem::OnEnable() {
    // Without an initialized profile there is neither a subscription nor a first drawing until the
    // item is next enabled.
    if (!Core::Player || !Core::Player->Initialized) return;
    Core::Player->OnChanged.Subscribe(this, &ShopChestItem::updateUI);
    updateUI();
}

void ShopChestItem::OnDisable() {
    if (Core::Player) Core::Player->OnChanged.Unsubscribe(this);
}

bool ShopChestItem::hasKey() const { return Core::Player->EnoughMoney(keyType, 1); }

void ShopChestItem::updateUI() {
    if (priceWatchAdsField) priceWatchAdsField->SetActive(false);
    priceKeyField->SetActive(hasKey());
    attention->SetActive(hasKey());
    priceHardField->node->SetActive(!hasKey());
    priceHardField->SetText(
        Utils::NumberWithSpacec(Core::GameData->CaseSettings.GetChestPriceByKey(keyType).priceValue));
}

void ShopChestItem::openChest(ChestOpenType openType) {
    // The gem price goes along even when a key is used; the opening screen charges it only for a
    // Hard payment.
    Core::UI->openCase->Show(keyType, openType, Core::GameData->CaseSettings.GetChestPriceByKey(keyType));
    updateUI();
    // The chest has been tapped, so the overlay and the scroll lock of the shop's tutorial are
    // lifted.
    Core::UI->bank->SetActiveTutorial(false);
}

}  // namespace Zorvane
