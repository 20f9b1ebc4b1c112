#pragma once

#include <map>
#include <string>
#include <vector>

namespace Zorvane {

// The keys, ids and addresses of content/build-settings.json. None of them is ever logged.
struct BuildSettings {
    static const BuildSettings& Get();

    // Grants rewarded ads without showing them, and sends no analytics.
    bool editorShortcuts = false;
    // The environment variable ZORVANE_SAVE_PASSPHRASE overrides it.
    std::string savePassPhrase;
    std::string adSdkKey;
    std::string interstitialAdUnitId;
    std::vector<std::string> rewardedAdUnitId;
    std::string bannerAdUnitId;
    std::string analyticsApiKey;
    std::string consentSettingsId;
    std::vector<std::string> consentCountries;
    std::map<std::string, std::string> addresses;
    std::map<std::string, std::string> achievements;
};

}  // namespace Zorvane
