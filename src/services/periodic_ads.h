#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

// Decides whether a natural break in the game may show an interstitial.
class PeriodicAds : public Component {
public:
    // True when one will be shown in 0.1 s; the ad manager's `onInterstialCanceled` then tells when it is over.
    bool Trigger();

private:
    float lastAdsTime = 0;
};

}  // namespace Zorvane
