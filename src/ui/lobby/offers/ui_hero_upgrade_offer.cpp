/*
 * Compares a hero now with the same hero after the upgrade, sells the upgrade and applies it to
 * the player's skins. Show picks the product by the hero's quality and remembers the hero; the
 * purchase handler then grants the levels, saves, and celebrates if the pop-up is open. The bought
 * flag ties the steps together: it blocks a second purchase, keeps the animation from being reset
 * and lets Hide close without asking.
 */
#include "ui/lobby/offers/ui_hero_upgrade_offer.h"

#include "core/audio_manager.h"
#include "core/core.h"
#include "core/localization.h"
#include "core/utils.h"
#include "data/game_data.h"
#include "engine/animation/animation.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "profile/player_data.h"
#include "services/in_app_store.h"
#include "ui/lobby/heroes/hero_preview.h"
#include "ui/lobby/heroes/quality_look.h"
#include "ui/lobby/offers/offer_terms.h"
#include "ui/popups/ui_popup_confirm.h"
#include "ui/ui_core.h"

namespace Zorvane {

static const ComponentType<UIHeroUpgradeOffer> componentType;

constexpr int kLevelsSold = 10;
constexpr float kSecondsToSettle = 0.1f;
constexpr float kCelebrationSeconds = 2;

void UIHeroUpgradeOffer::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("priceField", priceField);
    fields.Required("purchaseBtn", purchaseBtn);
    fields.Required("quality1Field", now.qualityField);
    fields.Required("damage1Field", now.damageField);
    fields.Required("health1Field", now.healthField);
    fields.Required("images1", now.images);
    fields.Required("quality2Field", upgraded.qualityField);
    fields.Required("damage2Field", upgraded.damageField);
    fields.Required("health2Field", upgraded.healthField);
    fields.Required("images2", upgraded.images);
    fields.Required("upgradeAnimation", upgradeAnimation);
}

void UIHeroUpgradeOffer::Init() {
    // For the whole run: a payment may come through after the pop-up was closed, and nothing else would honour it.
    Core::Store->onPurchased.Subscribe(this, &UIHeroUpgradeOffer::onProductPurchased);
    purchaseBtn->onClick.Subscribe(this, [this] {
        if (!bought) OfferTerms::Buy(product);
    });
}

void UIHeroUpgradeOffer::Show(int heroId) {
    SkinsUpgrades& upgrades = Core::Player->Skins();
    upgrades.Update();
    const Quality quality = upgrades.GetCurrentQuality(heroId);
    // The product goes by quality, not by hero: a quality with the value 2 looks up
    // "hero_upgrade_offer_2".
    product = OfferTerms::Product(fmt::format("hero_upgrade_offer_{}", static_cast<int>(quality)));
    if (!product) return;
    // Kept after the pop-up closes, so that a late payment still goes to the hero last offered.
    skinId = heroId;
    bought = false;
    priceField->SetText(OfferTerms::PriceText(*product));

    const int level = upgrades.GetSkinLevel(skinId);
    now.Show(skinId, level, quality);
    // The preview stops at the caps: a hero four levels below kMaxLevel is shown at kMaxLevel, and
    // one at q5 stays at q5.
    upgraded.Show(skinId, std::min(level + kLevelsSold, SkinsUpgrades::kMaxLevel),
                  std::min(Quality{static_cast<int>(quality) + 1}, Quality::q5));
    HeroPreview::Show(skinId);
    UIBase::Show();
    resetAnimation();
    // The reset is repeated shortly after opening. If a purchase lands in between, the check in
    // resetAnimation keeps the celebration running.
    Core::WaitBefore(kSecondsToSettle, Guarded(this, [this] { resetAnimation(); }));
}

void UIHeroUpgradeOffer::resetAnimation() {
    if (!bought) upgradeAnimation->Play("heroupgradereset");
}

void UIHeroUpgradeOffer::Side::Show(int heroId, int level, Quality quality) const {
    StatsContainer stats = Core::GameData->GetSkin(heroId).GetStats(true);
    // The level is applied to a local variable, so the two sides can be worked out for different
    // levels.
    stats.ApplySkinLevel(level);
    QualityLook::Label(*qualityField, quality);
    damageField->SetText(Utils::NumberWithSpacec(stats.damage));
    healthField->SetText(Utils::NumberWithSpacec(stats.health));
    damageField->color = healthField->color = QualityLook::Tint(quality);
    for (Image* image : images) image->color = QualityLook::Tint(quality);
}

void UIHeroUpgradeOffer::Hide() {
    if (!Active() || !product || bought) return UIBase::Hide();
    // The answer calls the base Hide, because this class's own Hide would only ask again.
    Core::UI->confirm->Confirm(Translate("one_time_offer_warning"), Guarded(this, [this] { UIBase::Hide(); }), {});
}

void UIHeroUpgradeOffer::onProductPurchased(const AppStoreProduct& purchased) {
    // The first reward's type marks this offer's products, whichever quality they were sold for.
    // The empty check must come before front().
    if (purchased.rewards.empty() || purchased.rewards.front().type != RewardType::HeroUpgradeOffer) return;
    bought = true;
    // A sale that the store delivers again at a launch finds the pop-up unopened; it was offered for the current hero.
    const int hero = skinId != 0 ? skinId : Core::Player->CurrentSkin();
    SkinsUpgrades& upgrades = Core::Player->Skins();
    // Stops early when the hero can go no higher: with three levels left, three are granted, not
    // ten.
    for (int i = 0; i < kLevelsSold && upgrades.IsUpgradable(hero); ++i) upgrades.UpgradeSkin(hero);
    // Saved before the check for an open pop-up, so levels granted while it is closed are kept
    // too.
    Core::Player->SaveLocal();
    if (!Active()) return;

    upgradeAnimation->Play("heroupgradeoffer");
    Core::Audio->PlayUI(AudioManager::UISoundType::LevelUp);
    // By now bought is set, so this Hide closes without the warning.
    Core::WaitBefore(kCelebrationSeconds, Guarded(this, [this] { Hide(); }));
}

}  // namespace Zorvane
