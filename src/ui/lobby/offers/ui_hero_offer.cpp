/*
 * Fills the hero pop-up with price, discount, looks and perks, and works out how long the offer
 * still runs. The start time is kept as text in the device settings, so the countdown carries on
 * across launches. The countdown asks for the time left with creation allowed, so showing the
 * pop-up starts the clock if it has no start yet.
 */
#include "ui/lobby/offers/ui_hero_offer.h"

#include <charconv>

#include "core/core.h"
#include "data/game_data.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "engine/system/clock.h"
#include "engine/system/device_settings.h"
#include "services/time_manager.h"
#include "ui/lobby/heroes/hero_preview.h"
#include "ui/lobby/heroes/perk_item_ui.h"
#include "ui/lobby/heroes/quality_look.h"
#include "ui/lobby/offers/offer_terms.h"

namespace Zorvane {

static const ComponentType<UIHeroOffer> componentType;

constexpr std::string_view kStartSetting = "hero_offer_time";

void UIHeroOffer::Describe(Fields& fields) {
    TimedOffer::Describe(fields);
    fields.Required("descField", descField);
    fields.Required("discountField", discountField);
    fields.Required("qualityField", qualityField);
    fields.Required("bgImage", bgImage);
    fields.Required("lightImage", lightImage);
    fields.Required("lineImage", lineImage);
    fields.Required("activePerksUI", activePerksUI);
    fields.Required("passivePerksUI", passivePerksUI);
    fields.Optional("secondsTimer", secondsTimer);
}

void UIHeroOffer::Init() {
    TimedOffer::Init();
    PerkItemUI::ExplainOnTap(activePerksUI, 1);
    PerkItemUI::ExplainOnTap(passivePerksUI, 1);
}

void UIHeroOffer::Show(int skinId, int discountLevel) {
    // Must come first: the lines below dereference the product that sell finds.
    if (!sell(OfferTerms::HeroProductId(skinId, discountLevel))) return;

    const int discount = OfferTerms::HeroDiscount(discountLevel);
    oldPriceField->SetText(OfferTerms::PriceBeforeDiscount(*product, discount));
    discountField->SetText(OfferTerms::DiscountText(discount));

    const SkinData& hero = Core::GameData->GetSkin(skinId);
    titleField->SetText(hero.skinName());
    descField->SetText(hero.skinDesc());
    QualityLook::Label(*qualityField, hero.quality);
    bgImage->sprite = QualityLook::Background(hero.quality);
    lightImage->color = lineImage->color = QualityLook::Tint(hero.quality);
    // The perks take their background from bgImage, so its sprite has to be set before this.
    PerkItemUI::ShowAll(activePerksUI, hero.skinActives, bgImage->sprite);
    PerkItemUI::ShowAll(passivePerksUI, hero.skinPassives, bgImage->sprite);

    HeroPreview::Show(skinId);
    UIBase::Show();
}

void UIHeroOffer::onProductPurchased(const AppStoreProduct& purchased) {
    // Takes any hero offer, not just the product on show, but only while the pop-up is open.
    if (Active() && !purchased.rewards.empty() && purchased.IsHeroOffer()) deliver(purchased.rewards);
}

void UIHeroOffer::ResetStartTime() { DeviceSettings::SetString(kStartSetting, std::to_string(Clock::UtcTicks())); }

int64_t UIHeroOffer::GetOfferStartTime(bool createStartTimeIfNotExist) {
    // An existing start is never replaced here; only ResetStartTime begins the offer anew.
    if (createStartTimeIfNotExist && DeviceSettings::GetString(kStartSetting).empty()) ResetStartTime();
    const std::string stored = DeviceSettings::GetString(kStartSetting);
    int64_t start = 0;
    const char* end = stored.data() + stored.size();
    // The whole text must be a number. Empty text gives 0, "12a" stops before the end and gives 0,
    // and a number too large for int64_t leaves start at its initial 0.
    return std::from_chars(stored.data(), end, start).ptr == end ? start : 0;
}

int64_t UIHeroOffer::GetTimeLeft(bool createStartTimeIfNotExist) const {
    // The default of 14400 seconds is four hours. Both factors are brought to ticks in 64 bits, to
    // match the start time and the clock.
    const int64_t lifetime = secondsTimer * Clock::kTicksPerSecond;
    return TimeManager::Left(GetOfferStartTime(createStartTimeIfNotExist), lifetime, Clock::UtcTicks());
}

}  // namespace Zorvane
