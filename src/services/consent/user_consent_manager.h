#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"
#include "services/consent/consent_steps.h"

namespace Zorvane::Olvi {

// Asks for the player's consent before any ad or analytics data is collected.
class UserConsentManager : public Component {
public:
    // Made on first use.
    static UserConsentManager& Instance();

    // Calls back exactly once, whatever the answer.
    void StartFlow(std::function<void()> onFlowFinished) { StartRoutine(runFlow(std::move(onFlowFinished))); }
    bool GdprConsent() const;

    bool NeedShowCmpButton() const;
    void ShowCmpFromSettings();
    void ShowGdprScreen(bool fromSettings) { StartRoutine(run(std::make_unique<Steps::GdprStep>(fromSettings))); }

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

private:
    void OnCreate() override;

    Routine runFlow(std::function<void()> onFlowFinished);
    Routine run(std::unique_ptr<Steps::BaseStep> step);

    UserConsentSettings settings;
    UserConsentLocalization localization;
    UserConsentContext context;
};

}  // namespace Zorvane::Olvi
