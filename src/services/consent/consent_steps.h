#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/strings.h"
#include "engine/scene/routine.h"
#include "platform/device_services.h"

namespace Zorvane::Olvi {

struct UserConsentSettings {
    std::string settingsId;
    std::vector<std::string> countries;  // where the consent platform applies, in lower case
};

struct YelkLocalization {
    std::string Code;
    std::string LocalizedText;
};

class YelkLocalizationSettings {
public:
    explicit YelkLocalizationSettings(std::vector<YelkLocalization> texts) : _localizations(std::move(texts)) {}

    const std::vector<YelkLocalization>& Localization() const { return _localizations; }

private:
    std::vector<YelkLocalization> _localizations;
};

// The consent screens' texts in the player's language. They are needed before the game has loaded its own.
struct UserConsentLocalization {
    YelkLocalizationSettings Load() const;
};

// The answers so far: those that last are in the device settings.
struct UserConsentContext {
    static constexpr std::string_view kGdprKey = "cons";
    static constexpr std::string_view kTrackingKey = "consatt";
    static constexpr std::string_view kPlatformKey = "conscmp";

    std::optional<Platform::ConsentPlatform::ReadyStatus> readyStatus;
    bool CmpInitializationError = false;
};

namespace Steps {

// The arguments belong to the consent manager, which also owns the routine.
class BaseStep {
public:
    virtual ~BaseStep() = default;

    virtual bool IsStepReadyToDo(const UserConsentContext& context) const = 0;
    virtual Routine DoStep(const UserConsentSettings* settings, const UserConsentLocalization* localization,
                           UserConsentContext* context) = 0;
};

// Starts the consent platform, without waiting for its answer.
class InitStep : public BaseStep {
public:
    bool IsStepReadyToDo(const UserConsentContext&) const override { return true; }
    Routine DoStep(const UserConsentSettings* settings, const UserConsentLocalization*,
                   UserConsentContext* context) override;
};

// The game's own screen. It is due until it has been answered once.
class GdprStep : public BaseStep {
public:
    explicit GdprStep(bool fromSettings) : fromSettings(fromSettings) {}

    bool IsStepReadyToDo(const UserConsentContext& context) const override;
    Routine DoStep(const UserConsentSettings*, const UserConsentLocalization* localization,
                   UserConsentContext*) override;

private:
    bool fromSettings;
};

}  // namespace Steps
}  // namespace Zorvane::Olvi
