/*
 * Gates interstitials shown at a break in play. A request passes the player's balance, then two
 * rests, then the readiness check.
 */
#include "services/periodic_ads.h"

#include "core/core.h"
#include "engine/system/clock.h"
#include "profile/player_data.h"
#include "services/analytics.h"
#include "services/applovin_manager.h"

namespace Zorvane {
namespace {

constexpr float kRestAfterReward = 10;
constexpr float kRestBetweenAds = 60;

}  // namespace

bool PeriodicAds::Trigger() {
    const PlayerBalance& balance = Core::Player->Balance();
    if (balance.NoAds || balance.NoAds2 || balance.Level == 0) return false;
    if (Clock::Time() - Core::Ads->LastRewardedAdsShownTime < kRestAfterReward) return false;
    // With lastAdsTime starting at 0, nothing passes while Clock::Time() is below 60.
    if (Clock::Time() - lastAdsTime < kRestBetweenAds) return false;
    // Stamped before readiness is known, so an attempt without a loaded ad also costs the full 60
    // seconds.
    lastAdsTime = Clock::Time();

    const bool ready = Core::Ads->IsVideoReady(AdsPlacement::periodic);
    Core::Analytics->SendVideoAdsRequest(ready, "instertial", "periodic");
    if (ready) {
        Core::WaitBefore(0.1f, [] { Core::Ads->ShowInterstitial(AdsPlacement::periodic, "periodic"); });
    } else {
        Core::Analytics->SendVideoAdsStartWatching("instertial", "periodic", false);
    }
    return ready;
}

}  // namespace Zorvane
