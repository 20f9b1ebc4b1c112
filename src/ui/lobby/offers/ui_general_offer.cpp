#include "ui/lobby/offers/ui_general_offer.h"

#include "core/core.h"
#include "data/app_store_data.h"
#include "data/lookup.h"
#include "data/offers_data.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "profile/player_data.h"
#include "services/in_app_store.h"
#include "ui/lobby/equipment/ui_equip_item.h"
#include "ui/lobby/heroes/hero_preview.h"
#include "ui/lobby/heroes/quality_look.h"
#include "ui/lobby/heroes/ui_skin_info.h"
#include "ui/lobby/offers/offer_terms.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

const ComponentType<UIGeneralOffer> componentType;

// The hero or the weapon that the bundle holds.
std::optional<int> IdOf(RewardType kind, const OfferData& offer) {
    const Reward* reward = FindBy(offer.rewards, &Reward::type, kind);
    return reward ? std::optional(reward->valueInt) : std::nullopt;
}

}  // namespace

void UIGeneralOffer::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("titleField", titleField);
    fields.Required("priceField", priceField);
    fields.Required("oldPriceField", oldPriceField);
    fields.Required("purchaseBtn", purchaseBtn);
    fields.Required("timerField", timerField);
    fields.Required("r1quality", r1quality);
    fields.Required("r1content", r1content);
    fields.Required("r2quality", r2quality);
    fields.Required("r2content", r2content);
    fields.Required("r3number", r3number);
    fields.Required("skinInfoBtn", skinInfoBtn);
    fields.Required("weaponInfoBtn", weaponInfoBtn);
    fields.Required("skinWeaponOfferImage", skinWeaponOfferImage);
    fields.Required("equipOfferImage", equipOfferImage);
}

void UIGeneralOffer::Init() {
    Core::Store->onPurchased.Subscribe(this, &UIGeneralOffer::onProductPurchased);
    purchaseBtn->onClick.Subscribe(this, [this] { OfferTerms::Buy(OfferTerms::Product(offerData->productId)); });
    skinInfoBtn->onClick.Subscribe(this, [this] {
        if (const auto hero = IdOf(RewardType::SkinUnlock, *offerData)) Core::UI->skinInfo->Show(*hero);
    });
    weaponInfoBtn->onClick.Subscribe(this, [this] {
        if (const auto weapon = IdOf(RewardType::WeaponUnlock, *offerData))
            Core::UI->equipItem->ShowWeaponInfo(*weapon);
    });
}

void UIGeneralOffer::Show(const OfferData& offer) {
    const AppStoreProduct* product = OfferTerms::Product(offer.productId);
    if (!product) return;
    bought = false;
    offerData = &offer;
    titleField->SetText(OfferTerms::BundleTitle(offer));
    priceField->SetText(OfferTerms::PriceText(*product));
    oldPriceField->SetText(OfferTerms::BundleValue(*product));
    showRewards();

    const auto hero = IdOf(RewardType::SkinUnlock, offer), weapon = IdOf(RewardType::WeaponUnlock, offer);
    skinInfoBtn->node->SetActive(hero.has_value());
    weaponInfoBtn->node->SetActive(weapon.has_value());
    skinWeaponOfferImage->SetEnabled(hero.has_value());
    equipOfferImage->SetEnabled(!hero);
    HeroPreview::Show(hero.value_or(Core::Player->CurrentSkin()), weapon);
    UIBase::Show();
}

void UIGeneralOffer::showRewards() {
    for (const Reward& reward : offerData->rewards) {
        const bool isFirst = &reward == &offerData->rewards.front();
        if (reward.type == RewardType::MoneyHard) {
            r3number->SetText(std::to_string(reward.number));
        } else {
            (isFirst ? r1content : r2content)->sprite = reward.icon();
            (isFirst ? r1quality : r2quality)->sprite = QualityLook::Background(reward.Quality());
        }
    }
}

void UIGeneralOffer::Hide() {
    if (!Active()) return;
    UIBase::Hide();
    if (!bought) HeroPreview::End();
}

void UIGeneralOffer::onProductPurchased(const AppStoreProduct& product) {
    if (!offerData || product.id != offerData->productId) return;
    bought = true;
    Hide();
    std::ranges::for_each(offerData->rewards, &Reward::Announce);
}

void UIGeneralOffer::OnFrame(float dt) {
    if (OfferTerms::SecondPassed(timeBeforeTimerUpdate, dt)) updateTimer();
}

void UIGeneralOffer::updateTimer() {
    if (offerData) OfferTerms::ShowCountdown(*timerField, offerData->GetTimeLeft(true));
}

}  // namespace Zorvane
