/*
 * Implements the telemetry and device interfaces on top of Journal and Mailbox. Each class owns a
 * journal with a name of its own, while the mailbox is shared by reference and must outlive them.
 * Revenue and attribution events are dropped until their switch is on.
 */
#pragma once

#include "platform/device_services.h"
#include "platform/embedded/journal.h"
#include "platform/embedded/mailbox.h"
#include "platform/telemetry.h"

// The services whose whole job on this device is to write down what they were told.

namespace Zorvane::Platform {

class EmbeddedEventAnalytics : public EventAnalytics {
public:
    void Activate(std::string_view apiKey, const Settings& settings) override;
    bool IsActivated() const override { return activated; }
    void Report(std::string_view name, const nlohmann::json& parameters) override { journal.Write(name, parameters); }
    // Sending means putting the waiting lines on the disk; a failure is not passed on to the
    // caller.
    void SendBuffer() override { journal.Flush(); }

private:
    // Each name must stay unique: every Journal counts the size of its own file and renames it
    // when full, so two on one path would disturb each other.
    Journal journal{"analytics"};
    bool activated = false;
};

class EmbeddedRevenueAnalytics : public RevenueAnalytics {
public:
    explicit EmbeddedRevenueAnalytics(Mailbox& mailbox) : mailbox(mailbox) {}

    void CheckDependencies(std::function<void(bool, std::string_view)> done) override;
    // Can be switched off again, unlike Attribution's Start. Events logged while it is off are
    // lost, not kept for later.
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void LogEvent(std::string_view name, const nlohmann::json& parameters) override;

private:
    Mailbox& mailbox;
    Journal journal{"revenue"};
    bool collecting = false;
};

class EmbeddedAttribution : public Attribution {
public:
    void Start() override { started = true; }
    void SendEvent(std::string_view name, const std::map<std::string, std::string>& values) override;

private:
    Journal journal{"attribution"};
    bool started = false;
};

// One object stands behind four interfaces, so consent, achievements, reviews and vibration share
// one journal and one health: setting it to fail makes all their answers fail together.
class EmbeddedDeviceServices : public ConsentPlatform, public Social, public Review, public VibratorService {
public:
    explicit EmbeddedDeviceServices(Mailbox& mailbox) : mailbox(mailbox) {}

    // The options change nothing, since Initialize answers without them.
    void Configure(const Options&) override {}
    void Initialize(std::function<void(const ReadyStatus&)> ready,
                    std::function<void(const std::string&)> failed) override;
    void ShowSettings(std::function<void()> closed) override;

    void ReportProgress(std::string id, double percent, std::function<void(bool)> done) override;
    void LoadAchievements(std::function<void(const std::vector<Achievement>&)> done) override;
    void ShowAchievements() override { Record("show_achievements"); }

    void RequestFlow(std::function<void(Error)> done) override;
    void LaunchFlow(std::function<void(Error)> done) override;

    void Vibrate(int64_t milliseconds) override;
    void Cancel() override { Record("cancel"); }

    Health health = Health::ok;

private:
    void Record(std::string_view call);
    void Answer(std::function<void(bool succeeded)> answer);

    Mailbox& mailbox;
    Journal journal{"device"};
    // Kept in memory only: it starts empty with each new object, and the journal is not read back
    // into it.
    std::vector<Achievement> achievements;
};

}  // namespace Zorvane::Platform
