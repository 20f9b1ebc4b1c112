#pragma once

#include <functional>
#include <string>

#include "engine/base/strings.h"
#include "engine/scene/component.h"
#include "platform/ad_network.h"
#include "services/ads_placement.h"

namespace Zorvane {

// Keeps an interstitial and the rewarded ads loaded, and shows them with the sound muted. Screens go through
// UIAdsLoading for rewarded ads and through PeriodicAds for interstitials.
class ApplovinManager : public Component {
public:
    using Action = std::function<void()>;

    void Init();
    void StartAdsLoading();
    void RequestAd(AdsPlacement) {}

    bool IsVideoReady(AdsPlacement wanted) const;
    // Does nothing when no ad is ready. `callback` runs 0.25 s after a reward and `dissmisedCallback` whenever the ad
    // closes, so the second can come first. Either may be empty.
    void ShowRewarded(Action callback, Action dissmisedCallback, AdsPlacement from, std::string source);
    // Always ends in `onInterstialCanceled`, even when nothing could be shown.
    void ShowInterstitial(AdsPlacement from, std::string source);
    void SetActiveBanner(bool active);

    // The game time of the unit's last load request; -1 for an unknown unit.
    float getVideoRequestByTimePlacement(std::string_view unit) const;
    void setVideoRequestByTimePlacement(const std::string& unit, float time) {
        videoRequestTimeByPlacement[unit] = time;
    }

    Event<> onRewardedAdsShown;
    Event<> onRewardedDisplayed;
    Event<> onInterstialCanceled;

    int ConnectionState = -1;  // 1 once an ad has loaded, 0 when there is no connection
    bool initialized = false;
    Platform::AdNetwork::ConsentDialogState gdprStatus{};
    float LastRewardedAdsShownTime = 0;

private:
    void OnPause(bool paused) override;

    void onSdkInitialized(const Platform::AdNetwork::Configuration& configuration);
    void listenToInterstitial();
    void listenToRewarded();
    void loadInterstitial();
    void loadRewarded();
    const std::string* readyRewardedUnit() const;
    void onRewardEarned();
    void onRevenuePaid(const Platform::AdNetwork::AdInfo& ad);

    bool bannerInitialized = false;
    std::string countryCode;
    StringMap<float> videoRequestTimeByPlacement;
    int64_t pauseTime = 0;

    AdsPlacement placement = AdsPlacement::periodic;
    std::string objectId;
    Action rewardCallback;
    Action rewardDissmisedCallback;
};

}  // namespace Zorvane
