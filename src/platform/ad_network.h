#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/event.h"

namespace Zorvane::Platform {

class AdNetwork {
public:
    enum class Format { Interstitial, Rewarded };
    enum class ConsentDialogState { Unknown, Applies, DoesNotApply };

    static constexpr int kNoConnection = -1001;

    struct Configuration {
        ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
        std::string countryCode;
    };
    struct AdInfo {
        std::string unit;
        std::string network;
        double revenue = -1;  // -1 when it is not known
    };
    // Each names the unit. A show ends with `onDisplayFailed` or with `onClosed`.
    struct Callbacks {
        Event<const std::string&> onLoaded, onDisplayed, onDisplayFailed, onRewardEarned, onClosed;
        Event<const std::string&, int> onLoadFailed;
        Event<const AdInfo&> onRevenuePaid;
    };

    virtual ~AdNetwork() = default;

    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void Initialize(std::string_view sdkKey) = 0;
    virtual void Load(Format format, const std::string& unit) = 0;
    virtual bool IsReady(const std::string& unit) const = 0;
    // The application is paused for as long as the ad is in front.
    virtual void Show(Format format, const std::string& unit) = 0;
    virtual void CreateBanner(const std::string& unit) = 0;
    virtual void SetBannerVisible(const std::string& unit, bool visible) = 0;

    Event<const Configuration&> onInitialized;
    Callbacks interstitial;
    Callbacks rewarded;
};

}  // namespace Zorvane::Platform
