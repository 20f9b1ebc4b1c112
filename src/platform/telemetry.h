/*
 * Interfaces through which the game hands events to analytics, revenue and attribution services
 * without knowing who takes them. Each has its own switch: Activate with its settings,
 * SetCollectionEnabled, or Start.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Zorvane::Platform {

// Takes the game's own events.
class EventAnalytics {
public:
    struct Settings {
        bool crashReporting = false;
        int sessionTimeoutSeconds = 0;
        bool locationTracking = false;
        bool logs = false;
        bool firstActivationAsUpdate = false;
        // Off by default, and the embedded analytics stay inactive without it, whatever the key.
        bool dataSending = false;
    };

    virtual ~EventAnalytics() = default;

    virtual void Activate(std::string_view apiKey, const Settings& settings) = 0;
    virtual bool IsActivated() const = 0;
    virtual void Report(std::string_view name, const nlohmann::json& parameters) = 0;
    virtual void SendBuffer() = 0;
};

// Takes logins and revenue, and only while collection is switched on.
class RevenueAnalytics {
public:
    static constexpr std::string_view kLoginEvent = "login";
    static constexpr std::string_view kPurchaseEvent = "purchase";

    virtual ~RevenueAnalytics() = default;

    // The result comes through the callback, which may run after this call has returned: the
    // embedded service posts it to its mailbox.
    virtual void CheckDependencies(std::function<void(bool available, std::string_view status)> done) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name, const nlohmann::json& parameters) = 0;
};

// Drops events until it is started.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void Start() = 0;
    // Values are strings only, so callers format numbers themselves.
    virtual void SendEvent(std::string_view name, const std::map<std::string, std::string>& values) = 0;
};

}  // namespace Zorvane::Platform
