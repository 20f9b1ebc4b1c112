#include <nlohmann/json.hpp>

#include "core/analytics_guard.h"
#include "core/core.h"
#include "engine/system/device_settings.h"
#include "engine/system/log.h"
#include "match/game_core.h"
#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/telemetry.h"
#include "profile/player_data.h"
#include "services/analytics.h"
#include "services/auth_manager.h"
#include "services/in_app_store.h"
#include "services/time_manager.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

// A profile that has changed more often than this belongs to someone who has played before.
constexpr int64_t kLastNewcomerVersion = 4;

void SendOncePerInstallEvents() {
    constexpr std::pair<std::string_view, double> kEvents[] = {
        {"Low_value_enter_0_01", 0.01}, {"Low_value_enter_0_03", 0.03}, {"Low_value_enter_0_16", 0.16}};

    if (DeviceSettings::Has("Low_value_enter_last_date") || DeviceSettings::Has("Low_value_enter_called")) return;
    DeviceSettings::SetString("Low_value_enter_called", "1");
    for (const auto& [name, value] : kEvents)
        Platform::Services.revenue->LogEvent(name, {{"value", value}, {"currency", "usd"}});
}

void LogVersion() { Log::Info("PLAYER VERSION {} {}", Core::Player->Version(), BoolName(Core::FirstLaunch)); }

}  // namespace

void Core::Connect() {
    Log::Info("PLAYER VERSION {}", Player->Version());
    Instance->authenticate(false);
    UI->SetState(UIState::Loading);
}

void Core::backgroundAuthPlayfab() {
    Instance->authenticate(true);
    preLobbyThings();
}

bool Core::Connected() { return Platform::Services.backend->IsLoggedIn() && Time->Initialized; }

void Core::authenticate(bool inBackground) {
    isPlayfabAuthBackgrounded = inBackground;
    Auth->OnAuthComplete.Unsubscribe(this);
    Auth->OnAuthComplete.Subscribe(this, &Core::onAuthComplete);
    Auth->Authenticate();
}

// The game goes on whether the login worked or not.
void Core::onAuthComplete(bool) {
    TryAnalytics([] {
        Log::Info("Sending the login event");
        Platform::Services.revenue->LogEvent(Platform::RevenueAnalytics::kLoginEvent, nlohmann::json::object());
        SendOncePerInstallEvents();
    });
    Auth->OnAuthComplete.Unsubscribe(this);
    if (!isPlayfabAuthBackgrounded) preLobbyThings();
}

void Core::preLobbyThings() {
    Analytics->LoginEvent();
    // Only now is the profile the one the game goes on with: a backend copy taken in place of the defaults of a save
    // set aside would take with it what the store delivered before, and that sale would be confirmed all the same.
    Store->Init();
    LogVersion();
    if (Player->Version() > kLastNewcomerVersion) FirstLaunch = false;
    Time->Initialized = true;
    Player->Equipment().OptimizeIds();
    Player->Equipment().CheckCurrentEquip();
    Player->CheckLeagueComplete();
    Player->CheckNotAvailableSkins();
    LogVersion();

    WaitBefore(0.2f, [] {
        LogVersion();
        if (!FirstLaunch) return GoToLobby();
        GameCore::TutorialGame = true;
        GoToTheFirstEasyGame();
    });
}

void Core::TrackEvent(const std::map<std::string, std::string>& values, std::string_view eventName) {
    Log::Info("Attribution event {} with {} values", eventName, values.size());
    Platform::Services.attribution->SendEvent(eventName, values);
}

}  // namespace Zorvane
