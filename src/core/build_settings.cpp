/*
 * Parses build-settings.json on the first call of Get and keeps the result in one object for the
 * whole program. Later calls return a reference to that same object, so the file is not read again
 * until shutdown empties it.
 */
#include "core/build_settings.h"

#include <cstdlib>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/base/json_input.h"
#include "engine/base/shutdown.h"
#include "engine/system/resources.h"

namespace Zorvane {
namespace {

std::optional<BuildSettings> loaded;

const AtShutdown forgetSettings([] { loaded.reset(); });

BuildSettings Load() {
    const nlohmann::json json = ParseJson(Resources::Read("build-settings.json").value());
    BuildSettings settings;
    // at() rejects a missing key, so every key read here must be in the file, even where the
    // struct has a default.
    json.at("editorShortcuts").get_to(settings.editorShortcuts);
    json.at("savePassPhrase").get_to(settings.savePassPhrase);
    json.at("adSdkKey").get_to(settings.adSdkKey);
    json.at("interstitialAdUnitId").get_to(settings.interstitialAdUnitId);
    json.at("rewardedAdUnitId").get_to(settings.rewardedAdUnitId);
    json.at("bannerAdUnitId").get_to(settings.bannerAdUnitId);
    json.at("analyticsApiKey").get_to(settings.analyticsApiKey);
    json.at("consentSettingsId").get_to(settings.consentSettingsId);
    json.at("consentCountries").get_to(settings.consentCountries);
    json.at("addresses").get_to(settings.addresses);
    json.at("achievements").get_to(settings.achievements);
    // Applied after the file so that the variable wins; the file still needs its own
    // savePassPhrase.
    if (const char* phrase = std::getenv("ZORVANE_SAVE_PASSPHRASE")) settings.savePassPhrase = phrase;
    return settings;
}

}  // namespace

const BuildSettings& BuildSettings::Get() {
    if (!loaded) loaded = Load();
    return *loaded;
}

}  // namespace Zorvane
