#pragma once

#include <functional>

#include "ui/ui_base.h"

namespace Zorvane {

class Button;
class Text;

// Counts down over the fallen player, and offers a revive for an ad, for gems or from the store.
class UILifeForAds : public UIBase {
public:
    enum class PopupType { Ads, HardMoney };

    static constexpr float WINDOW_DURATION = 5;

    // The price doubles with `restoreIndex`. `onAnswer` hears whether the player is to be revived.
    void Show(std::function<void(bool)> onAnswer, PopupType popupType, int restoreIndex, int portalCrystals);
    void Show() override;

    void Init() override;
    void Describe(Fields& fields) override;

private:
    void OnFrame(float) override;

    void watchAd();
    void payGems();
    void buyInStore();
    void deliver(bool revived);

    Text *timerField{}, *priceField{}, *portalCrystalsLostField{};
    Button *adsBtn{}, *hardBtn{}, *inappBtn{}, *closeBtn{};
    Node* noMoneyField = nullptr;

    std::function<void(bool)> callback;
    float startTime = 0;
    int hardPrice = 0;
    bool hidden = true;
    // Either stops the countdown for good.
    bool requestedAds = false;
    bool requestedInapp = false;
};

}  // namespace Zorvane
