#pragma once

#include <array>
#include <functional>

#include "ui/ui_base.h"

namespace Zorvane {

class Button;

// Offers one of the island's bonuses for an ad. It closes itself for a player who has paid to see none.
class UIConfirmGameBonusAds : public UIBase {
public:
    enum class PopupType { Heal, Perk, Damage, MaxHealth };

    using UIBase::Show;
    // `dismiss` also runs when an ad closes, with or without its reward.
    void Show(std::function<void()> success, std::function<void()> dismiss, PopupType type);
    void ResetCallbacks() { successCallback = dissmissCallback = nullptr; }

    void Init() override;
    void Describe(Fields& fields) override;

private:
    struct Offer {
        const char* adSource;
        Button* button = nullptr;
        Node* message = nullptr;
        Node* image = nullptr;
    };

    void OnFrame(float) override;
    void watchAd(const Offer& offer);
    void answer(const std::function<void()>& action);

    std::array<Offer, 4> offers{{{"arena_heal"}, {"arena_perk"}, {"arena_damage"}, {"arena_maxhealth"}}};
    Button* closeBtn = nullptr;
    Button* purchaseNoAdsBtn = nullptr;
    std::function<void()> successCallback;
    std::function<void()> dissmissCallback;
};

}  // namespace Zorvane
