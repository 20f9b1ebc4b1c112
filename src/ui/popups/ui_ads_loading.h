#pragma once

#include <functional>
#include <string>

#include "services/ads_placement.h"
#include "ui/ui_base.h"

namespace Zorvane {

class Button;

// The one way to a rewarded ad. When none is loaded it shows a waiting screen until one is, or the player gives up.
class UIAdsLoading : public UIBase {
public:
    // `success` runs after a reward and `dismiss` whenever the ad closes; it may be empty. Neither runs when the
    // request is dropped, for coming too soon after another, or when the player closes the waiting screen.
    void ShowAds(AdsPlacement wanted, std::string from, std::function<void()> success,
                 std::function<void()> dismiss = nullptr);

    void Init() override;
    void Describe(Fields& fields) override;

private:
    void OnFrame(float dt) override;
    void play();

    Button* closeBtn = nullptr;
    AdsPlacement placement = AdsPlacement::rewarded;
    std::string source;
    std::function<void()> callback;
    std::function<void()> dissmissCallback;
    float timeOfPrevRequest = 0;
    float checkPeriod = 0;
};

}  // namespace Zorvane
