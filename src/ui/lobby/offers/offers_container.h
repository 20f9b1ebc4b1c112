#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Zorvane {

class Button;
class OfferButton;

// The lobby's carousel: the end of ads and the discounted hero, one at a time.
class OffersContainer : public Component {
public:
    void Init();
    // Moves to the next tile in that direction that has something to offer; hides all when none has.
    void ShowNext(int direction, int tryNumber);

    // May open the hero offer by itself once the lobby is clear. True when the lobby should hold its other pop-ups
    // back.
    bool TriggerFirstShow();
    void ResetHeroOfferShown() { heroOfferShown = false; }

    static bool noAdsHasToBeShown();
    static bool winterOfferHasToBeShown() { return false; }
    static bool winterOfferHasBeenShowAgressive();
    static void SetWinterOfferHasBeenShowAgressive(bool shown);

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { advance(); }
    void OnFrame(float dt) override;
    void advance();
    void showOnly(const Node* tile);
    void updateOffersSwitchers();
    int countOffers();
    Routine popUpHeroOffer();

    OfferButton* btnTemplate = nullptr;
    OfferButton* heroOfferBtn = nullptr;
    Button* offerNoAds = nullptr;
    Button* nextOfferBtn = nullptr;
    Button* prevOfferBtn = nullptr;

    std::vector<Node*> allOffers;
    float showOfferPopupTime = -10000;
    bool waitingForOfferShow = false;
    bool isPopUpWaiting = false;
    bool heroOfferShown = false;
    bool hasMultipleOffers = false;
    int currentOfferIndex = 0;
    float updateTimer = 0;
};

}  // namespace Zorvane
