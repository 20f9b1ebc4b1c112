/*
 * Plays a rewarded ad, waiting for one to load if need be. ShowAds stores the request and either
 * plays at once or opens the waiting screen, where OnFrame polls until a video is ready. Both ways
 * lead to play(), which uses the stored callbacks, placement and source.
 */
#include "ui/popups/ui_ads_loading.h"

#include "core/core.h"
#include "engine/canvas/button.h"
#include "engine/scene/fields.h"
#include "engine/system/clock.h"
#include "match/game_core.h"
#include "services/analytics.h"
#include "services/applovin_manager.h"

namespace Zorvane {
namespace {

const ComponentType<UIAdsLoading> componentType;

constexpr float kSecondsBetweenRequests = 0.5f;
constexpr float kSecondsBetweenChecks = 0.5f;

}  // namespace

void UIAdsLoading::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("closeBtn", closeBtn);
}

void UIAdsLoading::Init() {
    closeBtn->onClick.Subscribe(this, [this] {
        Hide();
        Core::Analytics->SendVideoAdsStartWatching(source, EnumName(placement), false);
    });
}

void UIAdsLoading::ShowAds(AdsPlacement wanted, std::string from, std::function<void()> success,
                           std::function<void()> dismiss) {
    // Checked before anything is stored, so a dropped request can't replace the callbacks of the
    // one being waited for, nor extend the half-second limit.
    if (Active() || Clock::Time() - timeOfPrevRequest < kSecondsBetweenRequests) return;
    placement = wanted;
    source = std::move(from);
    callback = std::move(success);
    dissmissCallback = std::move(dismiss);
    timeOfPrevRequest = Clock::Time();

    const bool isReady = Core::Ads->IsVideoReady(placement);
    Core::Analytics->SendVideoAdsRequest(isReady, source, EnumName(placement));
    if (isReady) return play();
    checkPeriod = 0;
    Show();
}

void UIAdsLoading::OnFrame(float dt) {
    if ((checkPeriod += dt) <= kSecondsBetweenChecks) return;
    checkPeriod = 0;
    if (!Core::Ads->IsVideoReady(placement)) return;
    Hide();
    play();
}

void UIAdsLoading::play() {
    // Set when the ad is about to play, not when it is asked for. The text has to match the source
    // that UILifeForAds passes.
    if (source == "respawn_for_ads") GameCore::respawnAdsRequested = true;
    Core::Ads->ShowRewarded(callback, dissmissCallback, placement, source);
}

}  // namespace Zorvane
