/*
 * Presents one offer as a tile. Init binds the tile to a timed bundle, while UpdateHeroOffer fills
 * it with the currently active hero offer. Both set up the click at once but leave the prices to a
 * routine that waits for the store and ends without a price if the product is not found. OnFrame
 * refreshes the countdown for either kind.
 */
#include "ui/lobby/offers/offer_button.h"

#include "core/core.h"
#include "core/localization.h"
#include "core/utils.h"
#include "data/game_data.h"
#include "data/offers_data.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "profile/player_data.h"
#include "ui/lobby/heroes/quality_look.h"
#include "ui/lobby/offers/offer_terms.h"
#include "ui/lobby/offers/ui_general_offer.h"
#include "ui/lobby/offers/ui_hero_offer.h"
#include "ui/ui_core.h"
#include "ui/widgets/timer.h"

namespace Zorvane {

static const ComponentType<OfferButton> componentType;

// Tile layouts may leave out the optional fields, so each use of one has to check for null.
void OfferButton::Describe(Fields& fields) {
    fields.Required("btn", btn);
    fields.Required("reward1Image", reward1Image);
    fields.Optional("reward1QualityImage", reward1QualityImage);
    fields.Optional("reward2Image", reward2Image);
    fields.Optional("reward2QualityImage", reward2QualityImage);
    fields.Optional("reward3Field", reward3Field);
    fields.Required("priceField", priceField);
    fields.Optional("oldPriceField", oldPriceField);
    fields.Required("timerField", timerField);
    fields.Optional("titleField", titleField);
    fields.Required("discountField", discountField);
    fields.Required("bgImage", bgImage);
    fields.Required("lightImage", lightImage);
    fields.Optional("qualityField", qualityField);
}

// Returns false when no hero offer is active or its product is already bought. In the second case
// the click, discount and background have been changed by then, but no price routine starts.
bool OfferButton::UpdateHeroOffer() {
    const HeroOffer active = AppStoreData::GetActiveHeroOffer();
    if (!active) return false;
    // Without this a repeated call would add another handler, and one tap would run them all.
    btn->onClick.Unsubscribe(this);
    btn->onClick.Subscribe(this, [active] { Core::UI->heroOffer->Show(active.skinId, active.discountId); });

    const SkinData& hero = Core::GameData->GetSkin(active.skinId);
    const int discount = OfferTerms::HeroDiscount(active.discountId);
    discountField->SetText(OfferTerms::DiscountText(discount));
    if (titleField) titleField->SetText(hero.skinName());
    bgImage->sprite = QualityLook::Background(hero.quality);
    lightImage->color = QualityLook::Tint(hero.quality);
    if (qualityField) QualityLook::Label(*qualityField, hero.quality);

    const std::string productId = OfferTerms::HeroProductId(active.skinId, active.discountId);
    if (Core::Player->Stats().IsProductPurchased(productId)) return false;
    StartRoutine(priceHero(productId, discount));
    reward1Image->sprite = hero.icon;
    return true;
}

// The id is taken by value because the caller's string may be gone before the store wait ends.
Routine OfferButton::priceHero(std::string productId, int discount) {
    co_await OfferTerms::UntilStoreIsReady();
    const AppStoreProduct* product = OfferTerms::Product(productId);
    if (!product) co_return;
    priceField->SetText(OfferTerms::PriceText(*product));
    if (oldPriceField) oldPriceField->SetText(OfferTerms::PriceBeforeDiscount(*product, discount));
}

void OfferButton::Init(const OfferData& offerData) {
    // Kept as a pointer, so the offer must outlive the tile; BundleShelf passes entries of the
    // game settings.
    offer = &offerData;
    priceField->SetText("-");
    StartRoutine(priceBundle());
    btn->onClick.Subscribe(this, [this] { Core::UI->generalOffer->Show(*offer); });
    Core::Localization->OnLanguageChanged.Subscribe(this, &OfferButton::updateTitle);
}

Routine OfferButton::priceBundle() {
    co_await OfferTerms::UntilStoreIsReady();
    const AppStoreProduct* product = OfferTerms::Product(offer->productId);
    if (!product) co_return;
    priceField->SetText(OfferTerms::PriceText(*product));
    if (oldPriceField) oldPriceField->SetText(OfferTerms::BundleValue(*product));
    updateTitle();
    // Comparing addresses finds the first entry by position, even if a later one has equal
    // contents.
    for (const Reward& reward : offer->rewards) showReward(reward, &reward == &offer->rewards.front());
    IsInited = true;
}

// Hard money goes to the text field, a skin or a leading equipment item to the first picture, a
// weapon or a later equipment item to the second. EquipItem, EquipItem, MoneyHard therefore fills
// picture 1, picture 2 and the number. Other types show nothing, and a later reward for the same
// place overwrites the earlier.
void OfferButton::showReward(const Reward& reward, bool isFirst) {
    const auto showIn = [&](Image* picture, Image* background) {
        if (picture) picture->sprite = reward.icon();
        if (background) background->sprite = QualityLook::Background(reward.Quality());
    };
    using enum RewardType;
    if (reward.type == MoneyHard) {
        if (reward3Field) reward3Field->SetText(Utils::NumberWithSpacec(reward.number));
    } else if (reward.type == SkinUnlock || (reward.type == EquipItem && isFirst)) {
        showIn(reward1Image, reward1QualityImage);
    } else if (reward.type == WeaponUnlock || reward.type == EquipItem) {
        showIn(reward2Image, reward2QualityImage);
    }
}

void OfferButton::updateTitle() {
    if (titleField) titleField->SetText(OfferTerms::BundleTitle(*offer));
}

void OfferButton::OnFrame(float dt) {
    if (timeBeforeTimerUpdate.Tick(dt)) updateTimer();
}

void OfferButton::updateTimer() {
    int64_t left = 0;
    if (isHeroOffer) {
        left = Core::UI->heroOffer->GetTimeLeft(true);
    } else if (offer && offer->CanBeShown()) {
        left = offer->GetTimeLeft(true);
    }
    // At zero or less the label keeps its last text.
    if (left > 0) timerField->SetText(Timer::OfferCountdown(left));
}

}  // namespace Zorvane
