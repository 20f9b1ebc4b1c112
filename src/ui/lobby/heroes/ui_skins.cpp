/*
 * Runs the hero shop: the list of tiles, the details and model of the hero being looked at, and
 * the ways to buy or upgrade it. Init copies the tiles and subscribes to the buttons, Show starts
 * at the player's current hero, and a tap on a tile goes through lookAt to updateUI, which redraws
 * everything. All of it shares chosenSkinId, the hero being looked at. That need not be the hero
 * the player uses until a purchase makes it so.
 */
#include "ui/lobby/heroes/ui_skins.h"

#include "core/audio_manager.h"
#include "core/core.h"
#include "core/localization.h"
#include "data/game_data.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/fields.h"
#include "profile/player_data.h"
#include "services/in_app_store.h"
#include "ui/lobby/heroes/ability_ui_item.h"
#include "ui/lobby/heroes/hero_preview.h"
#include "ui/lobby/heroes/perk_item_ui.h"
#include "ui/lobby/heroes/ui_skin_item.h"
#include "ui/lobby/offers/offer_terms.h"
#include "ui/popups/ui_no_money.h"
#include "ui/popups/ui_no_money_hard.h"
#include "ui/ui_core.h"

namespace Zorvane {

static const ComponentType<UISkins> componentType;

// The pack of gems that is suggested to a player who cannot pay.
constexpr PerQuality<int> kGemPackForBuyNow{1, 2, 2, 3, 3};
// The same for every quality, unlike the packs above.
constexpr int kGemPackForPurchase = 3;

void UISkins::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("itemTemplate", itemTemplate);
    fields.Required("sRect", sRect);
    fields.Required("priceField", priceField);
    fields.Required("purchaseButton", purchaseButton);
    fields.Required("purchaseContainer", purchaseContainer);
    fields.Required("purchaseCurrencyImage", purchaseCurrencyImage);
    fields.Required("levelLockContainer", levelLockContainer);
    fields.Required("levelLockField", levelLockField);
    fields.Required("buyNowContainer", buyNowContainer);
    fields.Required("buyNowBtn", buyNowBtn);
    fields.Required("buyNowPriceField", buyNowPriceField);
    fields.Required("inAppPurchaseContainer", inAppPurchaseContainer);
    fields.Required("inAppPurchaseBtn", inAppPurchaseBtn);
    fields.Required("inAppPurchasePrice", inAppPurchasePrice);
    fields.Required("heroNameField", heroNameField);
    fields.Required("heroQualityField", heroQualityField);
    fields.Required("levelField", levelField);
    fields.Required("healthField", healthField);
    fields.Required("moveSpeedField", moveSpeedField);
    fields.Required("damageField", damageField);
    fields.Optional("heroPerksUI", heroPerksUI);
    fields.Required("abilities", abilities);
    fields.Required("img", img);
    fields.Required("particlesForQuality", particlesForQuality);
    fields.Required("levelUpButton", levelUpButton);
    fields.Required("levelUpBtnTitle", levelUpBtnTitle);
    fields.Required("levelUpPrice", levelUpPrice);
    fields.Required("priceCardsField", priceCardsField);
    fields.Required("levelProgressImage", levelProgressImage);
    fields.Required("levelProgressText", levelProgressText);
    fields.Required("iconCard", iconCard);
    fields.Required("iconLevel", iconLevel);
    fields.Required("cardFillColor", cardFillColor);
    fields.Required("levelFillColor", levelFillColor);
    fields.Required("levelUpTipField", levelUpTipField);
    fields.Required("portalBtn", portalBtn);
    fields.Required("upgradeEffect", upgradeEffect);
}

void UISkins::Init() {
    // No level is given, so a tap explains the perk at the row's own level.
    PerkItemUI::ExplainOnTap(heroPerksUI);
    purchaseButton->onClick.Subscribe(this, &UISkins::purchase);
    inAppPurchaseBtn->onClick.Subscribe(this, &UISkins::buyInApp);
    buyNowBtn->onClick.Subscribe(this, &UISkins::buyNow);
    levelUpButton->onClick.Subscribe(this, &UISkins::upgrade);
    portalBtn->onClick.Subscribe(this, [] { Core::UI->SetState(UIState::Portal); });
    Core::Localization->OnLanguageChanged.Subscribe(this, &UISkins::onLanguageUpdated);
    Core::Store->onPurchased.Subscribe(this, [this](const AppStoreProduct&) { onProductPurchased(); });

    for (const SkinData& hero : Core::GameData->Skins) {
        if (hero.availableForPurchase) addItem(hero);
    }
    // The template is hidden only after the copying, so the copies are made from an active node.
    itemTemplate->node->SetActive(false);
}

void UISkins::addItem(const SkinData& hero) {
    auto* item = Duplicate(*itemTemplate->node, itemTemplate->node->Parent())->Get<UISkinItem>();
    item->Init(hero);
    item->btn->onClick.Subscribe(this, [this, id = hero.id] { lookAt(id); });
    items.push_back(item);
}

void UISkins::Show() {
    UIBase::Show();
    // This has to come before updateUI, which reads levels, cards and qualities from the upgrades.
    Core::Player->Skins().Update();
    chosenSkinId = Core::Player->CurrentSkin();
    updateUI(true);
    // The scroll position depends on the order of the tiles, so this follows the sorting in
    // updateUI.
    scrollToChosen();
}

void UISkins::Hide() {
    // Hiding a screen that is not open must not reach End, which would replace the lobby model
    // while another screen may be using it.
    if (!Active()) return;
    UIBase::Hide();
    HeroPreview::End();
}

const SkinData& UISkins::chosen() const { return Core::GameData->GetSkin(chosenSkinId); }

void UISkins::lookAt(int skinId) {
    chosenSkinId = skinId;
    updateUI(false);
}

void UISkins::updateUI(bool sort) {
    for (UISkinItem* item : items) item->Refresh(item->itemId == chosenSkinId);
    // Only Show asks for sorting. A hero bought here therefore keeps its place in the list until
    // the screen is opened again.
    if (sort) sortItems();
    updateHeroInfo();
    // No weapon is passed, so the hero holds the player's current one.
    HeroPreview::Show(chosenSkinId);
}

// The first pass moves owned heroes to the end and the second moves the others behind them, each
// group keeping the order of items. With only B and D owned, A B C D becomes B D A C. The nodes
// move, while items itself stays as it was.
void UISkins::sortItems() {
    for (const bool owned : {true, false}) {
        for (UISkinItem* item : items) {
            if (Core::Player->HasSkin(item->itemId) == owned) item->node->MoveToLast();
        }
    }
}

void UISkins::scrollToChosen() {
    // The order on screen is that of the nodes, so it is read from the tree and not from items.
    // The template sits among them and must not count.
    auto shown = itemTemplate->node->Parent()->GetAllInChildren<UISkinItem>();
    std::erase(shown, itemTemplate);
    const auto index = std::ranges::find(shown, chosenSkinId, &UISkinItem::itemId) - shown.begin();
    const auto last = std::ssize(shown) - 1;
    // The layout is rebuilt first, so that the position applies to the tiles as they are now
    // ordered.
    Layout::Rebuild(*sRect->node);
    // Index 3 of 13 tiles gives 3 / 12 = 0.25. A lone tile would divide by 0, and a hero without a
    // tile gets an index past last, so both scroll to the start.
    sRect->SetHorizontalPosition(last > 0 && index <= last ? static_cast<float>(index) / static_cast<float>(last) : 0);
}

// The tiles are renewed even while the screen is hidden. The hero's details can wait, because Show
// redraws them.
void UISkins::onLanguageUpdated() {
    for (UISkinItem* item : items) item->Retranslate();
    if (Active()) updateHeroInfo();
}

void UISkins::onProductPurchased() {
    // A purchase can be reported while the screen is closed. Drawing then would put this screen's
    // hero into the lobby, and Show will redraw anyway.
    if (Active()) updateUI(false);
}

void UISkins::upgrade() {
    SkinsUpgrades& upgrades = Core::Player->Skins();
    const std::optional<Price> price = upgrades.GetUpgradePrice(chosenSkinId);
    // Everything that can rule out the upgrade is checked before the payment, so no money is taken
    // for an upgrade that does not happen.
    if (!upgrades.IsUpgradable(chosenSkinId) || lacksCards() || !price) return;
    if (!Core::Player->SpendMoney(*price, "skin_upgrade", std::to_string(chosenSkinId)))
        return Core::UI->noMoney->Show();

    if (upgrades.IsUpgradeCardsRequired(chosenSkinId)) {
        // The cards are counted and taken before UpgradeSkin, so that they belong to the step
        // being paid for and not to the next one.
        upgrades.SpendCards(chosenSkinId, upgrades.GetCardsNumberForUpgrade(chosenSkinId));
    }
    upgrades.UpgradeSkin(chosenSkinId);
    updateUI(false);
    upgradeEffect->Play();
    Core::Audio->PlayUI(AudioManager::UISoundType::Upgrade);
}

void UISkins::purchase() {
    const SkinData& hero = chosen();
    // buyFor stands last because it spends the money, so it is reached only by a player of
    // sufficient level who does not own the hero. Getting past this line means the payment was
    // refused. A price that is neither Hard nor Soft then brings up no popup.
    if (Core::Player->Balance().Level < hero.levelLock || Core::Player->HasSkin(hero.id) || buyFor(hero.price)) return;
    if (hero.price.priceType == MoneyType::Hard) Core::UI->noMoneyHard->Show(kGemPackForPurchase);
    if (hero.price.priceType == MoneyType::Soft) Core::UI->noMoney->Show();
}

// The level lock is not consulted here: the hard price also buys a hero whose level has not been
// reached.
void UISkins::buyNow() {
    const SkinData& hero = chosen();
    if (Core::Player->HasSkin(hero.id) || buyFor(hero.GetHardPrice())) return;
    Core::UI->noMoneyHard->Show(kGemPackForBuyNow.Or(hero.quality, 0));
}

void UISkins::buyInApp() {
    // Nothing is unlocked here. The screen is redrawn when the store reports the purchase through
    // onPurchased.
    if (!Core::Player->HasSkin(chosenSkinId)) OfferTerms::Buy(OfferTerms::Product(chosen().inAppProduct));
}

// Returns false only if the payment is refused, with nothing changed, and leaves the choice of
// popup to the caller. On success the hero also becomes the player's current one.
bool UISkins::buyFor(const Price& price) {
    if (!Core::Player->SpendMoney(price, "buy", chosen().analyticsName())) return false;
    Core::Player->UnlockSkin(chosenSkinId, "skins_store");
    Core::Player->ChooseSkin(chosenSkinId);
    // The redraw follows the unlocking, so that the tile and the details already show the hero as
    // owned.
    updateUI(false);
    upgradeEffect->Play();
    return true;
}

}  // namespace Zorvane
