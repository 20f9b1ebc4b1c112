/*
 * Owns the consent flow: one persistent component holds the settings, texts and answers that the
 * steps work on through pointers. StartFlow starts the platform, then shows the game's screen if
 * it is due, and calls back without waiting for the platform's answer.
 */
#include "services/consent/user_consent_manager.h"

#include <algorithm>

#include "core/build_settings.h"
#include "engine/scene/node.h"
#include "engine/system/device_settings.h"
#include "engine/system/log.h"
#include "platform/platform.h"

namespace Zorvane::Olvi {
namespace {

Ref<UserConsentManager> instance;

void WriteTagged(Log::Level level, std::string_view message) {
    Log::Write(level, fmt::format("[Vorla User Consent Manager] {}", message));
}

}  // namespace

UserConsentManager& UserConsentManager::Instance() {
    if (!instance) instance = Node::Create("UserConsentManager")->AddComponent<UserConsentManager>();
    return *instance;
}

void UserConsentManager::OnCreate() {
    node->MakePersistent();
    settings = {BuildSettings::Get().consentSettingsId, BuildSettings::Get().consentCountries};
}

Routine UserConsentManager::runFlow(std::function<void()> onFlowFinished) {
    co_await run(std::make_unique<Steps::InitStep>());
    co_await run(std::make_unique<Steps::GdprStep>(false));
    onFlowFinished();
}

// The step is taken by value, so the routine's frame keeps it alive while DoStep is suspended.
Routine UserConsentManager::run(std::unique_ptr<Steps::BaseStep> step) {
    if (step->IsStepReadyToDo(context)) co_await step->DoStep(&settings, &localization, &context);
}

bool UserConsentManager::GdprConsent() const { return DeviceSettings::GetInt(UserConsentContext::kGdprKey) > 0; }

bool UserConsentManager::NeedShowCmpButton() const {
    // Until the platform has answered with at least one consent there is nothing to offer. After
    // that, earlier use of its settings or a listed country is enough; DE matches de.
    if (!context.readyStatus || context.readyStatus->consents.empty()) return false;
    return DeviceSettings::Has(UserConsentContext::kPlatformKey) ||
           std::ranges::count(settings.countries, ToLowerAscii(context.readyStatus->countryCode)) > 0;
}

void UserConsentManager::ShowCmpFromSettings() {
    Platform::Services.consent->ShowSettings([] { DeviceSettings::SetInt(UserConsentContext::kPlatformKey, 1); });
}

// Inside the class, Log means this method, hence the qualified Zorvane::Log for the level.
void UserConsentManager::Log(std::string_view message) { WriteTagged(Zorvane::Log::Level::Info, message); }
void UserConsentManager::LogWarning(std::string_view message) { WriteTagged(Zorvane::Log::Level::Warning, message); }
void UserConsentManager::LogError(std::string_view message) { WriteTagged(Zorvane::Log::Level::Error, message); }

}  // namespace Zorvane::Olvi
