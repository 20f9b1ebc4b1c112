/*
 * Carries out the two steps of the consent flow and loads the texts for the game's own screen.
 * InitStep configures and starts the consent platform, whose answer arrives later in the shared
 * context. GdprStep shows the screen, waits frame by frame for a button, stores the answer in
 * device settings and passes it to the ad network.
 */
#include "services/consent/consent_steps.h"

#include <memory>

#include "core/local_settings.h"
#include "core/localization.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/system/device.h"
#include "engine/system/device_settings.h"
#include "platform/ad_network.h"
#include "platform/platform.h"
#include "services/consent/user_consent_manager.h"

namespace Zorvane::Olvi {
namespace {

constexpr int kTimeoutMs = 10'000;

#ifdef __OPTIMIZE__
// GCC and Clang define __OPTIMIZE__ when they optimise, so the platform's debug mode follows the
// optimisation level and not NDEBUG.
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

}  // namespace

YelkLocalizationSettings UserConsentLocalization::Load() const {
    const auto language = Localization::PreferredLanguage(DeviceSettings::GetInt(LocalSettings::VALUE_LANGUAGE));
    const Localization::Table table = Localization::LoadTable();
    std::vector<YelkLocalization> texts;
    for (const auto& [key, cue] : table.at(language).cues) {
        // Keys keep their prefix, since GdprStep looks up the screen's nodes by the whole key.
        if (key.starts_with("consent_")) texts.push_back({key, cue.value});
    }
    return YelkLocalizationSettings(std::move(texts));
}

Routine Steps::InitStep::DoStep(const UserConsentSettings* settings, const UserConsentLocalization*,
                                UserConsentContext* context) {
    // Without an id the step ends and readyStatus stays empty, which keeps NeedShowCmpButton
    // false; the flow still goes on to the game's own screen.
    if (settings->settingsId.empty()) {
        UserConsentManager::LogError("The settings id is missing from the consent settings");
        co_return;
    }
    Platform::ConsentPlatform& platform = *Platform::Services.consent;
    platform.Configure({.settingsId = settings->settingsId,
                        .initTimeoutMs = kTimeoutMs,
                        .requestTimeoutMs = kTimeoutMs,
                        .debugMode = kDebugBuild,
                        .consentMediation = true,
                        .disableSystemBackButton = Device.system == OperatingSystem::Android});
    co_await NextFrame();

    const auto ready = [context](const Platform::ConsentPlatform::ReadyStatus& status) {
        context->readyStatus = status;
        UserConsentManager::Log(Format("Status: should collect {0}; ", BoolName(status.shouldCollectConsent)) +
                                Format("geo {0}; ", BoolName(status.geolocationRuleset)) +
                                Format("consents {0}", status.consents.size()) + "; location " + status.countryCode +
                                " region " + status.regionCode);
    };
    const auto failed = [context](const std::string& error) {
        UserConsentManager::LogWarning(error);
        context->CmpInitializationError = true;
    };
    // The handlers can run after this routine has ended. They write to the context, a member of
    // the manager, and are therefore guarded by the manager.
    platform.Initialize(Guarded(&UserConsentManager::Instance(), ready),
                        Guarded(&UserConsentManager::Instance(), failed));
}

bool Steps::GdprStep::IsStepReadyToDo(const UserConsentContext&) const {
    // The test is for the key and not its value, so a stored refusal, 0, also counts as answered.
    return fromSettings || !DeviceSettings::Has(UserConsentContext::kGdprKey);
}

// Each label of the screen is named after its text's key.
Routine Steps::GdprStep::DoStep(const UserConsentSettings*, const UserConsentLocalization* localization,
                                UserConsentContext*) {
    const Ref<Node> screen = Template::Load("screens/services/consent").Instantiate();
    const YelkLocalizationSettings texts = localization->Load();
    for (const auto& [key, text] : texts.Localization()) {
        // Texts without a node of their name are passed over; a node that is found must have a
        // Text to set.
        if (const Node* label = screen->Find(key)) label->GetInChildren<Text>()->SetText(text);
    }
    screen->Find("firstLaunchOnly")->SetActive(!fromSettings);

    // At the first launch the sky stays until the next scene replaces it, so that the screen never goes black.
    const auto answered = std::make_shared<bool>(false);
    const bool keepSky = !fromSettings;
    for (const bool consent : {true, false}) {
        // The handlers capture copies, the shared flag among them, because at the first launch the
        // screen and its buttons outlive this routine.
        screen->Find(consent ? "accept" : "decline")->Get<Button>()->onClick.Subscribe(screen, [=] {
            DeviceSettings::SetInt(UserConsentContext::kGdprKey, consent ? 1 : 0);
            Platform::Services.ads->SetHasUserConsent(consent);
            *answered = true;
            keepSky ? screen->Find("question")->SetActive(false) : screen->Destroy();
        });
    }
    while (!*answered) co_await NextFrame();
}

}  // namespace Zorvane::Olvi
