#pragma once

#include <span>
#include <vector>

#include "ui/ui_base.h"

namespace Zorvane {

class Button;
class Image;
class ParticleSystem;
class PortalCardUI;
class Text;

// Summons heroes and their cards. What is summoned is granted at once, so leaving early loses nothing.
class UISkinsPortal : public UIBase {
public:
    enum class Mode { Buttons, Common, Ads, Ultra };

    void Init() override;
    void Show() override;
    void Hide() override;
    void SetMode(Mode mode);

    // For the cards, as each appears and as each is turned.
    void OnSpawnCard();
    void cardOpened();

    void Describe(Fields& fields) override;

private:
    void updateUI();
    void showExits(bool allTurned);
    void summonCommon();
    void summonForTickets();
    void summonUltra();
    void watchAd();
    // The card at `lucky`, if there is one, is drawn as a new hero.
    void deal(Mode mode, std::span<PortalCardUI* const> cards, int lucky = -1);

    Button* adsPortalCrystalsBtn = nullptr;
    Button* commonCallBtn = nullptr;
    Button* adsCallBtn = nullptr;
    Button* ultraCallBtn = nullptr;
    Node* ultraCallHardBtn = nullptr;
    Text* adsCallProgressField = nullptr;
    Image* adsCallProgressImage = nullptr;
    Text* ultraCallPriceField = nullptr;
    Node* buttonsContainer = nullptr;
    Node* commonCardsContainer = nullptr;
    PortalCardUI* commonCard = nullptr;
    Node* adsCardsContainer = nullptr;
    std::vector<PortalCardUI*> adsCards;
    Node* ultraCardsContainer = nullptr;
    std::vector<PortalCardUI*> ultraCards;
    std::vector<Button*> openAllBtns;
    std::vector<Button*> closeBtns;
    Animation* portalSpawnAnimation = nullptr;
    ParticleSystem* portalSpawnParticles = nullptr;

    int rewardAdsPrice = 10;
    int ultraCallPrice = 100;
    int cardsNumberToOpen = 0;
    std::vector<PortalCardUI*> allCards;
};

}  // namespace Zorvane
