/*
 * Loads and shows interstitial and rewarded ads through the ad SDK, and turns its callbacks into
 * sound, analytics, rewards and events for the game. `Init` starts the SDK, whose answer attaches
 * the listeners; `StartAdsLoading` then fetches the first ads, and each ad that closes or fails
 * leads to the next load. Showing an ad mutes the sound, and its close or display failure restores
 * it. One placement, source and pair of callbacks is held at a time, for the ad now on show.
 */
#include "services/applovin_manager.h"

#include <nlohmann/json.hpp>

#include "core/audio_manager.h"
#include "core/build_settings.h"
#include "core/core.h"
#include "engine/system/clock.h"
#include "engine/system/log.h"
#include "platform/platform.h"
#include "platform/telemetry.h"
#include "profile/player_data.h"
#include "services/analytics.h"

namespace Zorvane {
namespace {

using Platform::AdNetwork;

constexpr float kRetrySeconds = 3;
constexpr float kRewardDelay = 0.25f;
// Two minutes, in clock ticks.
constexpr int64_t kStaleAfterPause = 120 * Clock::kTicksPerSecond;

AdNetwork& Sdk() { return *Platform::Services.ads; }
const BuildSettings& Account() { return BuildSettings::Get(); }

}  // namespace

void ApplovinManager::Init() {
    // Gives every unit a request time from the start, so that a lookup finds 0 rather than the -1
    // of an unknown unit.
    setVideoRequestByTimePlacement(Account().interstitialAdUnitId, 0);
    for (const std::string& unit : Account().rewardedAdUnitId) setVideoRequestByTimePlacement(unit, 0);
    // Subscribed before the start, so that the answer cannot come too early to be heard.
    Sdk().onInitialized.Subscribe(this, &ApplovinManager::onSdkInitialized);
    Sdk().Initialize(Account().adSdkKey);
}

void ApplovinManager::onSdkInitialized(const AdNetwork::Configuration& configuration) {
    // A second notice would attach every listener again, and each ad would then be handled twice.
    if (initialized) return;
    gdprStatus = configuration.consentDialogState;
    countryCode = configuration.countryCode;
    listenToInterstitial();
    listenToRewarded();
    Log::Info("applovindb initialized");
    // Set last: until then no ad counts as ready and `OnPause` does nothing.
    initialized = true;
}

void ApplovinManager::listenToInterstitial() {
    AdNetwork::Callbacks& ad = Sdk().interstitial;
    // Each failed load plans the next after three seconds, so loading goes on until it succeeds
    // without flooding the network while offline.
    ad.onLoadFailed.Subscribe(this,
                              [this](auto&, int) { Core::WaitBefore(kRetrySeconds, [this] { loadInterstitial(); }); });
    ad.onDisplayFailed.Subscribe(this, [this](auto&) {
        // Undoes the mute from `ShowInterstitial`, since an ad that fails to display never reaches
        // `onClosed`.
        Core::Audio->Unmute();
        loadInterstitial();
        onInterstialCanceled.Raise();
    });
    ad.onDisplayed.Subscribe(this,
                             [](auto&) { Core::Analytics->SendVideoAdsStartWatching("instertial", "periodic", true); });
    ad.onClosed.Subscribe(this, [this](auto&) {
        Core::Audio->Unmute();
        Core::TrackAdWatched();
        loadInterstitial();
        Core::Analytics->SendVideoAdsWatched("instertial", "periodic");
        // Raised after a full viewing too: the event tells the waiting code that the interstitial
        // is over, not that it was cut short.
        onInterstialCanceled.Raise();
    });
    ad.onRevenuePaid.Subscribe(this, &ApplovinManager::onRevenuePaid);
}

void ApplovinManager::listenToRewarded() {
    AdNetwork::Callbacks& ad = Sdk().rewarded;
    ad.onLoaded.Subscribe(this, [this](const std::string& unit) {
        // The time since the unit was last requested, in seconds.
        Log::Info("applovindb rewarded is loaded {} for {}", unit,
                  Clock::Time() - getVideoRequestByTimePlacement(unit));
        ConnectionState = 1;
    });
    ad.onLoadFailed.Subscribe(this, [this](const std::string& unit, int code) {
        Log::Info("applovindb rewarded failed to load {}", unit);
        Core::WaitBefore(kRetrySeconds, [this] { loadRewarded(); });
        // Other failures, such as having no ad to offer, say nothing about the connection and
        // leave the state as it was.
        if (code == AdNetwork::kNoConnection) ConnectionState = 0;
    });
    // To the caller an ad that cannot be shown is one closed without a reward; otherwise it would wait for ever.
    ad.onDisplayFailed.Subscribe(this, [this](auto&) {
        Log::Info("applovindb rewarded ad failed to display");
        Core::Audio->Unmute();
        loadRewarded();
        if (rewardDissmisedCallback) rewardDissmisedCallback();
    });
    ad.onDisplayed.Subscribe(this, [this](auto&) {
        onRewardedDisplayed.Raise();
        Core::Analytics->SendVideoAdsStartWatching(objectId, EnumName(placement), true);
    });
    ad.onRewardEarned.Subscribe(this, [this](auto&) { onRewardEarned(); });
    ad.onClosed.Subscribe(this, [this](auto&) {
        Log::Info("applovindb rewarded ad dismissed");
        Core::Audio->Unmute();
        Core::TrackAdWatched();
        loadRewarded();
        // Called on every close, whether or not a reward was earned, so it must not be taken as a
        // sign that the player gave up.
        if (rewardDissmisedCallback) rewardDissmisedCallback();
        Core::Analytics->SendVideoAdsWatched(objectId, EnumName(placement));
    });
    ad.onRevenuePaid.Subscribe(this, &ApplovinManager::onRevenuePaid);
}

void ApplovinManager::StartAdsLoading() {
    Core::WaitBefore(1, [this] {
        loadInterstitial();
        loadRewarded();
    });
}

void ApplovinManager::loadInterstitial() {
    setVideoRequestByTimePlacement(Account().interstitialAdUnitId, Clock::Time());
    Sdk().Load(AdNetwork::Format::Interstitial, Account().interstitialAdUnitId);
}

void ApplovinManager::loadRewarded() {
    if (Account().rewardedAdUnitId.empty()) return;
    // Only the first unit is ever loaded, though readiness is asked of all of them.
    const std::string& unit = Account().rewardedAdUnitId.front();
    Log::Info("applovindb load rewarded ad {}", unit);
    setVideoRequestByTimePlacement(unit, Clock::Time());
    Sdk().Load(AdNetwork::Format::Rewarded, unit);
}

float ApplovinManager::getVideoRequestByTimePlacement(std::string_view unit) const {
    const auto found = videoRequestTimeByPlacement.find(unit);
    return found == videoRequestTimeByPlacement.end() ? -1 : found->second;
}

const std::string* ApplovinManager::readyRewardedUnit() const {
    for (const std::string& unit : Account().rewardedAdUnitId) {
        // `initialized` is tested first, so the SDK is not asked before it is up. The pointer
        // refers to the build settings' own list.
        if (initialized && Sdk().IsReady(unit)) return &unit;
    }
    return nullptr;
}

bool ApplovinManager::IsVideoReady(AdsPlacement wanted) const {
    // Lets the reward flow be tried without an ad network.
    if (Account().editorShortcuts) return true;
    if (wanted == AdsPlacement::rewarded) return readyRewardedUnit() != nullptr;
    return initialized && Sdk().IsReady(Account().interstitialAdUnitId);
}

void ApplovinManager::ShowRewarded(Action callback, Action dissmisedCallback, AdsPlacement from, std::string source) {
    // With no ad ready, neither callback is called, so a caller that has to know asks
    // `IsVideoReady` first.
    if (!IsVideoReady(AdsPlacement::rewarded)) return;
    placement = from;
    objectId = std::move(source);
    rewardCallback = std::move(callback);
    if (Account().editorShortcuts) {
        Log::Info("Rewarded was shown");
        // Grants the reward as if the ad had been watched. The dismissal callback is neither
        // stored nor called on this path.
        return onRewardEarned();
    }
    Log::Info("applovindb show rewarded");
    rewardDissmisedCallback = std::move(dissmisedCallback);
    Core::Audio->Mute();
    // The pointer is not null: readiness was checked above, and the shortcut that skips the real
    // check has already returned.
    Sdk().Show(AdNetwork::Format::Rewarded, *readyRewardedUnit());
}

void ApplovinManager::ShowInterstitial(AdsPlacement from, std::string source) {
    // Raised even when there is nothing to show, so that a caller waiting for the ad to end goes
    // on at once.
    if (Account().editorShortcuts || !IsVideoReady(AdsPlacement::periodic)) return onInterstialCanceled.Raise();
    placement = from;
    objectId = std::move(source);
    Core::Audio->Mute();
    Sdk().Show(AdNetwork::Format::Interstitial, Account().interstitialAdUnitId);
}

// The action is taken now: by the time it runs, another ad may have been asked for.
void ApplovinManager::onRewardEarned() {
    Log::Info("applovindb recevied reward");
    LastRewardedAdsShownTime = Clock::Time();
    // The exchange also empties the member, so a second notice for the same ad cannot run the
    // action twice.
    Core::WaitBefore(kRewardDelay, [this, grant = std::exchange(rewardCallback, nullptr)] {
        if (grant) grant();
        onRewardedAdsShown.Raise();
        // Counts the watched ad as one unit of its own currency, after the caller's reward has
        // been given.
        Core::Player->AddMoney(MoneyType::RewardAds, 1, "ads", "rew");
    });
}

void ApplovinManager::onRevenuePaid(const AdNetwork::AdInfo& ad) {
    if (ad.revenue == -1) return;
    // The ad's data is copied, because the reference may be gone by the time the delayed call
    // runs.
    Core::WaitBefore(0.1f, [this, ad] {
        try {
            Platform::Services.revenue->LogEvent(Platform::RevenueAnalytics::kPurchaseEvent,
                                                 {{"adUnitIdentifier", ad.unit},
                                                  {"currency", "USD"},
                                                  {"networkName", ad.network},
                                                  {"value", ad.revenue},
                                                  {"location", countryCode}});
        } catch (const std::exception&) {
            // A lost revenue report is not worth troubling the player's log with.
        }
    });
}

void ApplovinManager::OnPause(bool paused) {
    if (!initialized) return;
    Log::Info("applovindb pause {}", BoolName(paused));
    if (paused) {
        pauseTime = Clock::UtcTicks();
        return;
    }
    Core::WaitBefore(1, [this] {
        // Ads can go stale while the game is away. The extra second counts too: a pause of 90
        // seconds is measured as about 91 and loads nothing, one of 150 loads a new rewarded ad.
        if (Clock::UtcTicks() - pauseTime > kStaleAfterPause) loadRewarded();
    });
}

void ApplovinManager::SetActiveBanner(bool active) {
    // The banner is created the first time it is wanted and only shown or hidden after that.
    // Hiding it before then does nothing.
    if (bannerInitialized) {
        Sdk().SetBannerVisible(Account().bannerAdUnitId, active);
    } else if (active) {
        Sdk().CreateBanner(Account().bannerAdUnitId);
        bannerInitialized = true;
    }
}

}  // namespace Zorvane
