/*
 * Declares a shop screen built around a single chosen hero id, which the panel methods look up
 * again in the profile on each redraw. updateHeroInfo leads them: abilities first, then the hero's
 * name and stats, then prices and the upgrade state, with the result of one ownership check passed
 * to the last two. The panel needs an id other than 0 before it can be drawn.
 */
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "ui/ui_base.h"

namespace Zorvane {

class AbilityUIItem;
class Button;
class Graphic;
class Image;
class ParticleSystem;
class PerkItemUI;
class ScrollView;
class Text;
class UISkinItem;
struct Price;
struct SkinData;

// The hero shop. Looking at a hero that the player owns makes it the current one.
class UISkins : public UIBase {
public:
    void Init() override;
    void Show() override;
    void Hide() override;

    // Turns to a hero that the store has just delivered.
    void TriggerInAppUnlock(int unlockedSkinId) { lookAt(unlockedSkinId); }
    // With `sort`, the owned heroes move to the front of the list.
    void updateUI(bool sort);

    void Describe(Fields& fields) override;

private:
    const SkinData& chosen() const;
    void addItem(const SkinData& hero);
    void lookAt(int skinId);
    void sortItems();
    void scrollToChosen();
    void onLanguageUpdated();
    void onProductPurchased();

    void upgrade();
    void purchase();
    void buyNow();
    void buyInApp();
    bool buyFor(const Price& price);

    // The main panel.
    void updateAbilities();
    void updateHeroInfo();
    void updateHero();
    void updatePrices(bool owned);
    void updateUpgradeInfo(bool owned);
    // Fills the bar to done / total, so total must not be 0; `inCards` picks the card or the level
    // colour and icon.
    void showProgress(std::string_view text, int done, int total, bool inCards);
    // True while the next upgrade takes cards and too few are held; false for a hero that cannot
    // be upgraded, or whose next upgrade takes none.
    bool lacksCards() const;

    UISkinItem* itemTemplate = nullptr;
    ScrollView* sRect = nullptr;

    Text* priceField = nullptr;
    Button* purchaseButton = nullptr;
    Node* purchaseContainer = nullptr;
    Image* purchaseCurrencyImage = nullptr;
    Node* levelLockContainer = nullptr;
    Text* levelLockField = nullptr;
    Node* buyNowContainer = nullptr;
    Button* buyNowBtn = nullptr;
    Text* buyNowPriceField = nullptr;
    Node* inAppPurchaseContainer = nullptr;
    Button* inAppPurchaseBtn = nullptr;
    Text* inAppPurchasePrice = nullptr;

    Text* heroNameField = nullptr;
    Text* heroQualityField = nullptr;
    Text* levelField = nullptr;
    Text* healthField = nullptr;
    Text* moveSpeedField = nullptr;
    Text* damageField = nullptr;
    std::vector<PerkItemUI*> heroPerksUI;
    // Read with at() for four fixed slots, so fewer than four entries would throw.
    std::vector<AbilityUIItem*> abilities;
    Graphic* img = nullptr;
    std::vector<Node*> particlesForQuality;

    Button* levelUpButton = nullptr;
    Text* levelUpBtnTitle = nullptr;
    Text* levelUpPrice = nullptr;
    Text* priceCardsField = nullptr;
    Image* levelProgressImage = nullptr;
    Text* levelProgressText = nullptr;
    Node* iconCard = nullptr;
    Node* iconLevel = nullptr;
    Color cardFillColor, levelFillColor;
    Text* levelUpTipField = nullptr;
    Button* portalBtn = nullptr;
    ParticleSystem* upgradeEffect = nullptr;

    // 0 stands for no hero: updateHeroInfo then logs a warning and draws nothing.
    int chosenSkinId = 0;
    std::vector<UISkinItem*> items;  // in catalogue order
};

}  // namespace Zorvane
