/*
 * Declares the abstract services for consent, achievements, store reviews and vibration that a
 * platform has to supply. Calls with something to report take a std::function instead of returning
 * a value, so whatever a callback captures must still be alive when it runs.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Zorvane::Platform {

class ConsentPlatform {
public:
    // Default-constructed options carry no settings id, zero timeouts and every switch off, so a
    // caller fills in what it needs before Configure.
    struct Options {
        std::string settingsId;
        int initTimeoutMs = 0;
        int requestTimeoutMs = 0;
        bool debugMode = false;
        bool consentMediation = false;
        bool disableSystemBackButton = false;
    };
    struct ReadyStatus {
        bool shouldCollectConsent = false;
        std::vector<std::string> consents;
        bool geolocationRuleset = false;
        std::string countryCode;
        std::string regionCode;
    };

    virtual ~ConsentPlatform() = default;

    virtual void Configure(const Options& options) = 0;
    // The status arrives by reference, so a receiver that needs it after the callback returns has
    // to copy it.
    virtual void Initialize(std::function<void(const ReadyStatus&)> ready,
                            std::function<void(const std::string&)> failed) = 0;
    virtual void ShowSettings(std::function<void()> closed) = 0;
};

class Social {
public:
    struct Achievement {
        std::string id;
        bool completed = false;
    };

    virtual ~Social() = default;

    virtual void ReportProgress(std::string id, double percent, std::function<void(bool)> done) = 0;
    virtual void LoadAchievements(std::function<void(const std::vector<Achievement>&)> done) = 0;
    virtual void ShowAchievements() = 0;
};

class Review {
public:
    // NoError is the zero value, so a value-initialized Error reads as success.
    enum class Error { NoError, ErrorRequestingFlow, ErrorLaunchingFlow };

    virtual ~Review() = default;

    virtual void RequestFlow(std::function<void(Error)> done) = 0;
    virtual void LaunchFlow(std::function<void(Error)> done) = 0;
};

class VibratorService {
public:
    virtual ~VibratorService() = default;

    virtual void Vibrate(int64_t milliseconds) = 0;
    virtual void Cancel() = 0;
};

}  // namespace Zorvane::Platform
