/*
 * Draws one hero's tile in the shop list. Init writes what comes from the game data, Refresh
 * redraws what depends on the profile and on the choice, and Retranslate renews only the words
 * that change with the language. The last two find the hero through itemId, so Init has to run
 * before them.
 */
#include "ui/lobby/heroes/ui_skin_item.h"

#include "core/core.h"
#include "core/localization.h"
#include "core/utils.h"
#include "data/game_data.h"
#include "data/game_settings.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "profile/player_data.h"
#include "ui/lobby/heroes/quality_look.h"

namespace Zorvane {

static const ComponentType<UISkinItem> componentType;

// Black at 40 percent opacity, for heroes that are not revealed yet.
constexpr Color kSilhouette{0, 0, 0, 0.4f};

void UISkinItem::Describe(Fields& fields) {
    fields.Required("btn", btn);
    fields.Required("bgImage", bgImage);
    fields.Required("bgChosenImage", bgChosenImage);
    fields.Required("qualityField", qualityField);
    fields.Required("iconImage", iconImage);
    fields.Required("lockImage", lockImage);
    fields.Required("levelLockField", levelLockField);
    fields.Required("priceField", priceField);
    fields.Required("currencyImage", currencyImage);
    fields.Required("hardPriceField", hardPriceField);
    fields.Required("skinLevel", skinLevel);
    fields.Required("cardsNumberField", cardsNumberField);
    fields.Required("progressCardsImage", progressCardsImage);
    fields.Required("completeCards", completeCards);
    fields.Required("progressCards", progressCards);
    fields.Required("cardIcon", cardIcon);
}

void UISkinItem::Init(const SkinData& hero) {
    const UIIcons& icons = Core::GameSettings->Icons;
    itemId = hero.id;
    node->name = fmt::format("hero{}", hero.id);
    iconImage->sprite = hero.icon;
    priceField->SetText(Utils::NumberWithSpacec(hero.price.priceValue));
    currencyImage->sprite = hero.price.priceType == MoneyType::Soft ? icons.SoftMoneySmall : icons.HardMoneySmall;
    hardPriceField->SetText(Utils::NumberWithSpacec(hero.GetHardPrice().priceValue));
    // The terms are filled in above, yet the tile itself keeps them hidden.
    for (Node* term : {lockImage, levelLockField->node, priceField->node, hardPriceField->node}) term->SetActive(false);
}

void UISkinItem::Refresh(bool isChosen) {
    const SkinData& hero = Core::GameData->GetSkin(itemId);
    const SkinsUpgrades& upgrades = Core::Player->Skins();
    const bool owned = Core::Player->HasSkin(itemId);
    // A hero that is not owned still appears in full if it is sold as an in-app product or through
    // an offer. The others are drawn as a silhouette without an outline.
    const bool revealed = owned || !hero.inAppProduct.empty() || hero.price.priceType == MoneyType::Offer;

    bgChosenImage->SetActive(isChosen);
    // This is the quality the player's upgrades report, not the catalogue's hero.quality.
    bgImage->sprite = QualityLook::Background(upgrades.GetCurrentQuality(itemId));
    iconImage->color = revealed ? Color() : kSilhouette;
    iconImage->node->Get<Outline>()->SetEnabled(revealed);
    skinLevel->SetText(std::to_string(upgrades.GetSkinLevel(itemId)));
    // The level and the bar are switched through their parents, so that the badge and the frame
    // around them go as well.
    for (Node* part : {skinLevel->node->Parent(), progressCardsImage->node->Parent(), cardIcon}) part->SetActive(owned);
    cardsNumberField->SetEnabled(owned);
    showCards();
    Retranslate();
}

void UISkinItem::Retranslate() {
    qualityField->SetText(QualityLook::Name(Core::Player->Skins().GetCurrentQuality(itemId)));
    // Levels count from 0 inside and from 1 on screen: a levelLock of 4 reads as level 5.
    levelLockField->SetText(Translate("ingame_level", Core::GameData->GetSkin(itemId).levelLock + 1));
}

// Three cases: 12 cards of 50 fill the bar to 0.24 in the progressCards colour, 50 or more of 50
// fill it in the completeCards colour, and a hero that cannot be upgraded shows MAX on a full bar.
void UISkinItem::showCards() {
    const SkinsUpgrades& upgrades = Core::Player->Skins();
    const bool upgradable = upgrades.IsUpgradable(itemId);
    const int held = upgrades.GetCardsNumber(itemId), needed = upgrades.GetCardsNumberForUpgrade(itemId);
    const bool collecting = upgradable && held < needed;
    cardsNumberField->SetText(
        upgradable ? fmt::format("{} / {}", Utils::NumberWithSpacec(held), Utils::NumberWithSpacec(needed)) : "MAX");
    // The division happens only while held is below needed, so a needed count of 0 never becomes
    // the divisor.
    progressCardsImage->fillAmount = collecting ? static_cast<float>(held) / static_cast<float>(needed) : 1;
    progressCardsImage->color = collecting ? progressCards : completeCards;
}

}  // namespace Zorvane
