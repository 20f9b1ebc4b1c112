/*
 * Fills the bundle pop-up from an OfferData and announces its rewards when its product is bought.
 * Show keeps a pointer to the offer, which the info buttons, the countdown and the purchase
 * handler read later. The kinds of reward in the bundle decide which buttons and pictures appear
 * and what the lobby's hero models.
 */
#include "ui/lobby/offers/ui_general_offer.h"

#include "core/core.h"
#include "core/utils.h"
#include "data/app_store_data.h"
#include "data/lookup.h"
#include "data/offers_data.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "profile/player_data.h"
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
    // An empty result means that the bundle has no reward of this kind; callers use that to hide
    // the matching button.
    const Reward* reward = FindBy(offer.rewards, &Reward::type, kind);
    return reward ? std::optional(reward->valueInt) : std::nullopt;
}

}  // namespace

void UIGeneralOffer::Describe(Fields& fields) {
    TimedOffer::Describe(fields);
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
    TimedOffer::Init();
    skinInfoBtn->onClick.Subscribe(this, [this] {
        if (const auto hero = IdOf(RewardType::SkinUnlock, *offerData)) Core::UI->skinInfo->Show(*hero);
    });
    weaponInfoBtn->onClick.Subscribe(this, [this] {
        if (const auto weapon = IdOf(RewardType::WeaponUnlock, *offerData))
            Core::UI->equipItem->ShowWeaponInfo(*weapon);
    });
}

void UIGeneralOffer::Show(const OfferData& offer) {
    // Leaves before offerData changes, so the pointer is set only for an offer whose product was
    // found.
    if (!sell(offer.productId)) return;
    offerData = &offer;
    titleField->SetText(OfferTerms::BundleTitle(offer));
    oldPriceField->SetText(OfferTerms::BundleValue(*product));
    showRewards();

    const auto hero = IdOf(RewardType::SkinUnlock, offer), weapon = IdOf(RewardType::WeaponUnlock, offer);
    skinInfoBtn->node->SetActive(hero.has_value());
    weaponInfoBtn->node->SetActive(weapon.has_value());
    skinWeaponOfferImage->SetEnabled(hero.has_value());
    equipOfferImage->SetEnabled(!hero);
    // A bundle without a hero is modelled by the player's current one, so a lone weapon is still
    // shown in someone's hands.
    HeroPreview::Show(hero.value_or(Core::Player->CurrentSkin()), weapon);
    UIBase::Show();
}

void UIGeneralOffer::showRewards() {
    for (const Reward& reward : offerData->rewards) {
        // Compares addresses, not values, so a second reward equal to the first still counts as
        // second.
        const bool isFirst = &reward == &offerData->rewards.front();
        // Gems go to the number field wherever they stand in the list. For a hero, a weapon and
        // 500 gems, the hero fills slot 1, the weapon slot 2 and the 500 the number. A further
        // reward that is not gems would overwrite slot 2.
        if (reward.type == RewardType::MoneyHard) {
            r3number->SetText(Utils::NumberWithSpacec(reward.number));
        } else {
            (isFirst ? r1content : r2content)->sprite = reward.icon();
            (isFirst ? r1quality : r2quality)->sprite = QualityLook::Background(reward.Quality());
        }
    }
}

void UIGeneralOffer::onProductPurchased(const AppStoreProduct& purchased) {
    // offerData is null until the first successful Show. Active is not asked, so a payment that
    // comes through after the pop-up was closed is still announced.
    if (offerData && purchased.id == offerData->productId) deliver(offerData->rewards);
}

int64_t UIGeneralOffer::timeLeft() const { return offerData->GetTimeLeft(true); }

}  // namespace Zorvane
