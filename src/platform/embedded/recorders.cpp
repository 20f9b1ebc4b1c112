/*
 * Writes each call to a journal and, where the caller expects an answer, posts one to the mailbox,
 * so that callbacks run in a later Deliver and not inside the call. The device services send their
 * answers through Answer, which turns the current health into success, failure or silence.
 */
#include "platform/embedded/recorders.h"

#include <nlohmann/json.hpp>

#include "engine/system/device.h"

namespace Zorvane::Platform {

void EmbeddedEventAnalytics::Activate(std::string_view apiKey, const Settings& settings) {
    // Both are needed: with a key but dataSending off, nothing is recorded and IsActivated stays
    // false.
    activated = !apiKey.empty() && settings.dataSending;
    if (activated) journal.Write("activation", {{"update", settings.firstActivationAsUpdate}});
}

void EmbeddedRevenueAnalytics::CheckDependencies(std::function<void(bool, std::string_view)> done) {
    mailbox.Post([=] { done(true, "Available"); });
}

void EmbeddedRevenueAnalytics::LogEvent(std::string_view name, const nlohmann::json& parameters) {
    if (collecting) journal.Write(name, parameters);
}

void EmbeddedAttribution::SendEvent(std::string_view name, const std::map<std::string, std::string>& values) {
    if (started) journal.Write(name, values);
}

void EmbeddedDeviceServices::Record(std::string_view call) { journal.Write(call, nlohmann::json::object()); }

void EmbeddedDeviceServices::Answer(std::function<void(bool)> answer) {
    // Health is read when the question is asked, not when the answer arrives: a change to ok in
    // between does not turn a failure into a success. When silent, nothing is posted and the
    // callback never runs.
    if (health != Health::silent) mailbox.Post(std::bind_front(std::move(answer), health == Health::ok));
}

// No third party takes data here, so there are no services to consent to.
void EmbeddedDeviceServices::Initialize(std::function<void(const ReadyStatus&)> ready,
                                        std::function<void(const std::string&)> failed) {
    Answer([=](bool ok) {
        ok ? ready({.countryCode = Device.CountryCode()}) : failed("The consent platform is unavailable");
    });
}

void EmbeddedDeviceServices::ShowSettings(std::function<void()> closed) {
    Record("show_consent_settings");
    // Closed runs after a failure too, so a caller waiting for the screen to go away is stuck only
    // when health is silent.
    Answer([=](bool) { closed(); });
}

void EmbeddedDeviceServices::ReportProgress(std::string id, double percent, std::function<void(bool)> done) {
    journal.Write("report_progress", {{"id", id}, {"percent", percent}});
    // The old entry goes first, so the list has one entry for each id and the last report decides:
    // 99.5 percent is not complete, 100 is.
    std::erase_if(achievements, [&](const Achievement& achievement) { return achievement.id == id; });
    achievements.push_back({id, percent >= 100});
    Answer(std::move(done));
}

void EmbeddedDeviceServices::LoadAchievements(std::function<void(const std::vector<Achievement>&)> done) {
    // The list is read when the answer is delivered, so it includes progress reported after this
    // call. The answer holds this object's address, which must still be valid then.
    Answer([=, this](bool ok) { done(ok ? achievements : std::vector<Achievement>()); });
}

void EmbeddedDeviceServices::RequestFlow(std::function<void(Error)> done) {
    Record("request_review");
    Answer([=](bool ok) { done(ok ? Error::NoError : Error::ErrorRequestingFlow); });
}

void EmbeddedDeviceServices::LaunchFlow(std::function<void(Error)> done) {
    Record("launch_review");
    Answer([=](bool ok) { done(ok ? Error::NoError : Error::ErrorLaunchingFlow); });
}

void EmbeddedDeviceServices::Vibrate(int64_t milliseconds) {
    journal.Write("vibrate", {{"milliseconds", milliseconds}});
}

}  // namespace Zorvane::Platform
