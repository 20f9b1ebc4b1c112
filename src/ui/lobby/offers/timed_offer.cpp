/*
 * Holds what the timed pop-ups share: taking up a product, buying it, counting down and closing
 * after the sale. A derived Show calls sell first and opens only if it succeeds; its purchase
 * handler calls deliver once it recognises the product.
 */
#include "ui/lobby/offers/timed_offer.h"

#include "core/core.h"
#include "data/app_store_data.h"
#include "data/reward.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "services/in_app_store.h"
#include "ui/lobby/heroes/hero_preview.h"
#include "ui/lobby/offers/offer_terms.h"
#include "ui/widgets/timer.h"

namespace Zorvane {

void TimedOffer::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("titleField", titleField);
    fields.Required("priceField", priceField);
    fields.Required("oldPriceField", oldPriceField);
    fields.Required("purchaseBtn", purchaseBtn);
    fields.Required("timerField", timerField);
}

void TimedOffer::Init() {
    Core::Store->onPurchased.Subscribe(this, &TimedOffer::onProductPurchased);
    purchaseBtn->onClick.Subscribe(this, [this] { OfferTerms::Buy(product); });
}

bool TimedOffer::sell(std::string_view productId) {
    product = OfferTerms::Product(productId);
    if (!product) return false;
    bought = false;
    priceField->SetText(OfferTerms::PriceText(*product));
    return true;
}

void TimedOffer::deliver(std::span<const Reward> rewards) {
    // Must be set before Hide, which would otherwise end the hero preview as for an unsold offer.
    bought = true;
    Hide();
    std::ranges::for_each(rewards, &Reward::Announce);
}

void TimedOffer::Hide() {
    // A pop-up that is already closed must not end a preview that something else may be showing.
    if (!Active()) return;
    UIBase::Hide();
    if (!bought) HeroPreview::End();
}

void TimedOffer::OnFrame(float dt) {
    if (timeBeforeTimerUpdate.Tick(dt)) updateTimer();
}

void TimedOffer::updateTimer() {
    // timeLeft may rely on data that is set only with a product, so without one the time counts as
    // zero and the timer is switched off.
    const int64_t left = product ? timeLeft() : 0;
    timerField->SetEnabled(left > 0);
    timerField->SetText(Timer::OfferCountdown(left));
}

}  // namespace Zorvane
