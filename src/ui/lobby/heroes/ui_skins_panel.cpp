/*
 * Draws the shop's panel for the hero in chosenSkinId. updateHeroInfo is the way in: it settles
 * ownership once, lets four helpers fill their own parts from the catalogue and the player's
 * upgrades, then tints the picture and makes an owned hero current. The helpers keep no state of
 * their own and set the buttons they toggle for both outcomes, so turning to another hero leaves
 * no old button behind. lacksCards and showProgress serve the upgrade part.
 */
#include "core/core.h"
#include "core/localization.h"
#include "core/utils.h"
#include "data/game_data.h"
#include "data/game_settings.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/system/log.h"
#include "profile/player_data.h"
#include "ui/lobby/heroes/ability_ui_item.h"
#include "ui/lobby/heroes/quality_look.h"
#include "ui/lobby/heroes/ui_skins.h"
#include "ui/lobby/offers/offer_terms.h"

namespace Zorvane {
namespace {

constexpr Color kNotOwnedTint{0, 0, 0, 0.25f};

struct AbilitySlot {
    bool isActive;
    size_t index;  // among the hero's skills or passives
    Quality opensAt;
};

// The order is that of the `abilities` widgets, actives before passives, although the two kinds
// open in turn: active at q2, passive at q3, active at q4, passive at q5.
constexpr AbilitySlot kAbilitySlots[] = {
    {true, 0, Quality::q2},
    {true, 1, Quality::q4},
    {false, 0, Quality::q3},
    {false, 1, Quality::q5},
};

}  // namespace

void UISkins::updateHeroInfo() {
    if (chosenSkinId == 0) return Log::Warning("uiskins chosen skin id is 0");
    const bool owned = Core::Player->HasSkin(chosenSkinId);
    updateAbilities();
    updateHero();
    updatePrices(owned);
    updateUpgradeInfo(owned);
    img->color = owned ? Color() : kNotOwnedTint;
    if (owned) Core::Player->ChooseSkin(chosenSkinId);
}

void UISkins::updateAbilities() {
    const Quality quality = Core::Player->Skins().GetCurrentQuality(chosenSkinId);
    for (size_t i = 0; i < std::size(kAbilitySlots); ++i) {
        const auto [isActive, index, opensAt] = kAbilitySlots[i];
        const auto& perks = isActive ? chosen().skinActives : chosen().skinPassives;
        // A null perk stands for a slot that is still closed, and also for a hero with too few
        // perks. At q3 the slots for q2 and q3 are filled, while those for q4 and q5 get null
        // together with the quality that opens them.
        const PerkData* perk = quality >= opensAt && index < perks.size() ? perks[index] : nullptr;
        isActive ? abilities.at(i)->SetActive(perk, opensAt) : abilities.at(i)->SetPassive(perk, opensAt);
    }
}

void UISkins::updateHero() {
    const SkinsUpgrades& upgrades = Core::Player->Skins();
    const Quality quality = upgrades.GetCurrentQuality(chosenSkinId);
    heroNameField->SetText(chosen().skinName());
    QualityLook::Label(*heroQualityField, quality);
    QualityLook::Pick(particlesForQuality, quality);

    const StatsContainer stats = chosen().GetStats(false);
    levelField->SetText(std::to_string(upgrades.GetSkinLevel(chosenSkinId)));
    healthField->SetText(Utils::NumberWithSpacec(stats.health));
    damageField->SetText(Utils::NumberWithSpacec(stats.damage));
    moveSpeedField->SetText(fmt::to_string(stats.moveSpeed));
}

void UISkins::updatePrices(bool owned) {
    const SkinData& hero = chosen();
    const UIIcons& icons = Core::GameSettings->Icons;
    purchaseContainer->SetActive(false);
    levelLockContainer->SetActive(false);
    // The level is shown one above the stored value: a lock of 4 reads as 5.
    levelLockField->SetText(Translate("ingame_level", hero.levelLock + 1));
    priceField->SetText(Utils::NumberWithSpacec(hero.price.priceValue));
    purchaseCurrencyImage->sprite =
        hero.price.priceType == MoneyType::Hard ? icons.HardMoneySmall : icons.SoftMoneySmall;

    const bool soldInApp = !hero.inAppProduct.empty();
    buyNowContainer->SetActive(!owned);
    buyNowPriceField->SetText(Utils::NumberWithSpacec(hero.GetHardPrice().priceValue));
    inAppPurchaseContainer->SetActive(!owned && soldInApp);
    // Without a product the label keeps the text it had.
    if (const AppStoreProduct* product = OfferTerms::Product(hero.inAppProduct)) {
        inAppPurchasePrice->SetText(OfferTerms::PriceText(*product));
    }
}

void UISkins::updateUpgradeInfo(bool owned) {
    const SkinsUpgrades& upgrades = Core::Player->Skins();
    const int id = chosenSkinId;
    const bool upgradable = upgrades.IsUpgradable(id);
    const bool ranksUp = upgradable && upgrades.IsUpgradeCardsRequired(id);

    if (ranksUp) {
        const int held = upgrades.GetCardsNumber(id), needed = upgrades.GetCardsNumberForUpgrade(id);
        showProgress(fmt::format("{} / {}", Utils::NumberWithSpacec(held), Utils::NumberWithSpacec(needed)), held,
                     needed, true);
        priceCardsField->SetText(Utils::NumberWithSpacec(needed));
        levelUpTipField->SetText(Translate("rank_up_tip"));
    } else if (upgradable) {
        const int level = upgrades.GetSkinLevel(id);
        const int from = upgrades.GetLevelForQualityUpgradeMinus1(id), to = upgrades.GetLevelForQualityUpgrade(id);
        // The text gives the level itself, but the bar covers the stretch between two qualities:
        // at level 14, on the way from 10 to 20, it reads 14 / 20 and fills (14 - 10) / (20 - 10),
        // which is 0.4.
        showProgress(fmt::format("{} / {}", level, to), level - from, to - from, false);
        levelUpTipField->SetText(to < SkinsUpgrades::kMaxLevel ? Translate("upgrade_skins_tip", to) : "");
    } else {
        showProgress("MAX", 1, 1, true);
        levelUpTipField->SetText("");
    }
    priceCardsField->node->SetActive(ranksUp);
    levelUpBtnTitle->SetText(Translate(ranksUp ? "rank_up" : "btn_level_up"));
    if (const auto price = upgrades.GetUpgradePrice(id))
        levelUpPrice->SetText(Utils::NumberWithSpacec(price->priceValue));

    // An unowned hero, or one short of cards, gets the portal button instead of the level-up
    // button. lacksCards is false for a hero that cannot be upgraded further, so an owned one at
    // that point shows neither.
    const bool canUpgrade = owned && !lacksCards();
    levelUpButton->interactable = !lacksCards();
    levelUpButton->node->SetActive(canUpgrade && upgradable);
    portalBtn->node->SetActive(!canUpgrade);
}

void UISkins::showProgress(std::string_view text, int done, int total, bool inCards) {
    levelProgressText->SetText(text);
    // More can be held than is needed: 30 cards of 20 give 1.5, which is cut to a full bar. The
    // casts keep 5 of 20 from dividing to 0 as integers.
    levelProgressImage->fillAmount = Clamp01(static_cast<float>(done) / static_cast<float>(total));
    levelProgressImage->color = inCards ? cardFillColor : levelFillColor;
    iconCard->SetActive(inCards);
    iconLevel->SetActive(!inCards);
}

bool UISkins::lacksCards() const {
    const SkinsUpgrades& upgrades = Core::Player->Skins();
    // IsUpgradable is asked first, so card counts are compared only where an upgrade exists.
    return upgrades.IsUpgradable(chosenSkinId) && upgrades.IsUpgradeCardsRequired(chosenSkinId) &&
           upgrades.GetCardsNumber(chosenSkinId) < upgrades.GetCardsNumberForUpgrade(chosenSkinId);
}

}  // namespace Zorvane
