/*
 * Carries the game from launch to login. OnCreate makes the profile object, and start waits for
 * consent, publishes the hub and loads the preload scene. Once that is in, preload takes over the
 * catalogue, reads the profile, creates the services and ends in Connect. The order is binding,
 * since later steps use static fields that earlier ones fill. The hub owns what is not a
 * component, and its destructor clears the fields.
 */
#include <nlohmann/json.hpp>

#include "core/analytics_guard.h"
#include "core/audio_manager.h"
#include "core/core.h"
#include "core/data_loader.h"
#include "core/global_events.h"
#include "core/local_settings.h"
#include "core/localization.h"
#include "core/pool_controller.h"
#include "core/scenes_loader.h"
#include "core/vibrator.h"
#include "data/game_data.h"
#include "data/game_settings.h"
#include "data/weapons_data.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/system/clock.h"
#include "engine/system/device.h"
#include "engine/system/device_settings.h"
#include "engine/system/log.h"
#include "fighter/input_manager.h"
#include "match/pun_connection.h"
#include "platform/ad_network.h"
#include "platform/platform.h"
#include "platform/telemetry.h"
#include "profile/energy_manager.h"
#include "profile/miner_manager.h"
#include "profile/player_data.h"
#include "profile/quests_manager.h"
#include "services/ach_manager.h"
#include "services/analytics.h"
#include "services/applovin_manager.h"
#include "services/auth_manager.h"
#include "services/consent/user_consent_manager.h"
#include "services/in_app_store.h"
#include "services/leaderboards_manager.h"
#include "services/periodic_ads.h"
#include "services/time_manager.h"
#include "ui/lobby/home/lobby_auto_actions.h"
#include "ui/popups/ui_loader.h"
#include "ui/ui_core.h"

// The work is spread over frames, so that the loading screen keeps moving.

namespace Zorvane {
namespace {

const ComponentType<Core> componentType;

constexpr std::string_view kLaunchedBeforeKey = "fs";
constexpr float kAdSdkPatience = 4;
constexpr float kSettlingTime = 0.15f;

Routine Frames(int count) {
    for (int i = 0; i < count; ++i) co_await NextFrame();
}

// Gives up once the summed frame time passes the limit, and the start-up goes on without the SDK.
// With frames of 0.5 seconds it waits 8 times, as the ninth sum, 4.5, is over 4. Each call counts
// from zero, and costs no frame if the SDK is already initialized.
Routine WaitForAdSdk() {
    for (float waited = 0; !Core::Ads->initialized && (waited += Clock::FrameTime()) <= kAdSdkPatience;)
        co_await NextFrame();
}

// The result is only logged; nothing in the start-up waits for it.
void CheckAnalyticsDependencies() {
    Platform::Services.revenue->CheckDependencies([](bool available, std::string_view status) {
        Log::Write(available ? Log::Level::Info : Log::Level::Error, fmt::format("Analytics dependencies: {}", status));
    });
}

// Takes the pointers by reference, so the fields themselves become null. Nothing is deleted here.
template <class... Services>
void Forget(Services*&... services) {
    ((services = nullptr), ...);
}

}  // namespace

// What the hub's static fields point to, where that is not a component.
struct Core::Owned {
    // Held directly, so it exists from OnCreate on, while the pointers below stay empty until
    // preload and createServices fill them.
    PlayerData player;
    std::unique_ptr<Zorvane::GameData> gameData;
    std::unique_ptr<Zorvane::WeaponsData> weaponsData;
    std::unique_ptr<Zorvane::GameSettings> gameSettings;
    std::unique_ptr<Zorvane::LocalSettings> localSettings;
    std::unique_ptr<IVibrator> vibrator;
};

// Defined here and not in the header, because the unique_ptr to Owned needs the complete type.
Core::Core() = default;

// The fields outlast every OnDestroy hook, and are cleared only as the hub's memory goes.
Core::~Core() {
    // After a restart a new hub may already have pointed Player at its own profile, and the old
    // hub must then leave the fields alone. A hub whose OnCreate never ran has nothing to clear.
    if (!owned || Player != &owned->player) return;
    Forget(Instance, Player, GameData, WeaponsData, GameSettings, LocalSettings, Localization, Loader, Ads, UI, Auth,
           Connection, Store, Audio, Leaderboards, Quests, Time, LobbyAutoActions, Achivements, Vibrator, PeriodicAds,
           Analytics, EnergyManager, MinerManager);
    FirstLaunch = IsLastRequestedGameOnline = false;
}

void Core::Describe(Fields& fields) { fields.Optional("AppsFlyerObject", AppsFlyerObject); }

void Core::OnCreate() {
    owned = std::make_unique<Owned>();
    Player = &owned->player;
    TryAnalytics(CheckAnalyticsDependencies);
}

// The destructor has not yet cleared Player at this point, so the profile can still be written.
void Core::OnDestroy() { flushProfile(); }

// Uses no field of the hub, because CoreChecker calls it when the start-up has not run.
void Core::Restart() {
    for (Node* root : Scene::Roots()) root->Destroy();
    Scene::Load(ScenesLoader::First);
}

Routine Core::start() {
    co_await waitForConsent();

    // CreateInstance hangs each service below Instance's node, so this must come before the first
    // of them. Until consent is settled Instance stays null, and global routines are dropped.
    Instance = this;
    node->MakePersistent();
    Loader = CreateInstance<ScenesLoader>();
    Ads = CreateInstance<ApplovinManager>();
    Ads->Init();
    co_await WaitForAdSdk();

    Device.runInBackground = false;
    Device.keepScreenAwake = true;
    Player->SetDefaults();
    // The key has to be checked before the next line writes it, or no launch would ever count as
    // the first.
    FirstLaunch = !DeviceSettings::Has(kLaunchedBeforeKey);
    DeviceSettings::SetInt(kLaunchedBeforeKey, 1);
    co_await Seconds(kSettlingTime);

    WaitBefore(kSettlingTime, [this] { Loader->LoadScene(ScenesLoader::Preload, [this] { onPreloadSceneLoaded(); }); });
}

// The consent answer reaches the ad network before gdprChecked lets start go on to create and
// initialize Ads. Unlike the wait for the ad SDK, this one has no time limit.
Routine Core::waitForConsent() {
    Olvi::UserConsentManager::Instance().StartFlow(Guarded(this, [this] {
        Platform::Services.ads->SetHasUserConsent(Olvi::UserConsentManager::Instance().GdprConsent());
        Platform::Services.ads->SetDoNotSell(false);
        gdprChecked = true;
        TryAnalytics([] { Platform::Services.revenue->SetCollectionEnabled(true); });
    }));
    while (!gdprChecked) co_await NextFrame();
    // The object is optional in the scene, and is switched on only once the consent flow has
    // finished.
    if (AppsFlyerObject) AppsFlyerObject->SetActive(true);
}

// The loader expects a plain callback, so the coroutine is started from here as a routine of the
// hub.
void Core::onPreloadSceneLoaded() { StartRoutine(preload()); }

Routine Core::preload() {
    // Ownership moves from the loader to the hub, so the catalogue no longer depends on the
    // preload scene. The objects keep their addresses, and the loader's own pointers are null
    // afterwards.
    GameData = (owned->gameData = std::move(DataLoader::instance->gameData)).get();
    WeaponsData = (owned->weaponsData = std::move(DataLoader::instance->weaponsData)).get();
    GameSettings = (owned->gameSettings = std::move(DataLoader::instance->gameSettings)).get();
    LocalSettings = (owned->localSettings = std::make_unique<Zorvane::LocalSettings>()).get();
    Localization = CreateInstance<Zorvane::Localization>();
    Localization->Init();
    co_await Frames(4);

    co_await GameData->Init();
    co_await NextFrame();
    WeaponsData->Init();
    co_await GameSettings->Init();
    co_await Frames(3);

    co_await readProfile();
    co_await NextFrame();
    Player->Init();
    // Subscribed after the read and Init, so that nothing they change asks for a backend save.
    Player->OnChanged.Subscribe(this, &Core::onPlayerDataChanged);
    co_await Frames(2);

    // Needed from here on: createServices calls InitUIs through this field, and Connect sets the
    // loading state.
    UI = Scene::Find<UICore>();
    UI->InitReferences();
    co_await Frames(2);

    // A second chance for an SDK that was not ready in start; loading of ads is started either
    // way.
    co_await WaitForAdSdk();
    Ads->StartAdsLoading();
    co_await createServices();
    Connect();
}

// Nothing may go on to the lobby, the store or a match on a profile that the read then replaces, so the start waits
// for it however long it takes, and says why on the loading screen.
Routine Core::readProfile() {
    // The loading screen may be absent or disappear during a long read, so the reference is tested
    // before each use.
    const Ref<UILoader> loading = Scene::Find<UILoader>();
    co_await Player->LoadLocal([loading] {
        if (loading) loading->ShowReadingProgress(true);
    });
    if (loading) loading->ShowReadingProgress(false);
}

// Every service is created before the first Init below, so an Init can already reach the others
// through the hub's fields. Store is initialized later, in preLobbyThings.
Routine Core::createServices() {
    Auth = CreateInstance<AuthManager>();
    CreateInstance<InputManager>();
    CreateInstance<GlobalEvents>();
    Connection = CreateInstance<PUNConnection>();
    Store = CreateInstance<InAppStore>();
    Audio = CreateInstance<AudioManager>();
    Leaderboards = CreateInstance<LeaderboardsManager>();
    Quests = CreateInstance<QuestsManager>();
    Time = CreateInstance<TimeManager>();
    LobbyAutoActions = CreateInstance<Zorvane::LobbyAutoActions>();
    Achivements = CreateInstance<AchManager>();
    // The vibrator is not a component, so Owned keeps it alive and the static field only points to
    // it.
    Vibrator = (owned->vibrator = CreateVibrator()).get();
    PeriodicAds = CreateInstance<Zorvane::PeriodicAds>();
    Analytics = CreateInstance<Zorvane::Analytics>();
    EnergyManager = CreateInstance<Zorvane::EnergyManager>();
    MinerManager = CreateInstance<Zorvane::MinerManager>();
    co_await NextFrame();
    UI->InitUIs();
    co_await NextFrame();
    Audio->Init();
    co_await NextFrame();
    LobbyAutoActions->Init();
    co_await NextFrame();
    Achivements->Init();
    co_await NextFrame();
    // Comes last because the handler uses Player and Auth. A change made earlier is only noted,
    // and its quiet time starts to run with the first update after this.
    GlobalEvents::onUpdateDelta.Subscribe(this, &Core::onUpdateDelta);
}

}  // namespace Zorvane
