#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/names.h"
#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace Zorvane {

class AchManager;
class Analytics;
class ApplovinManager;
class AudioManager;
class AuthManager;
class EnergyManager;
class GameData;
class GameSettings;
class InAppStore;
class IVibrator;
class LeaderboardsManager;
class LobbyAutoActions;
class Localization;
class LocalSettings;
class MinerManager;
class PeriodicAds;
class PlayerData;
class PoolController;
class PUNConnection;
class QuestsManager;
class ScenesLoader;
class TimeManager;
class UICore;
class WeaponsData;

using OnSceneLoaded = std::function<void()>;

// The hub. It starts the game, survives every scene load and holds the services through which the game's parts reach
// each other. Each is null until the start-up has made it.
class Core : public Component {
public:
    static inline Core* Instance = nullptr;
    static inline PlayerData* Player = nullptr;

    static inline Zorvane::GameData* GameData = nullptr;
    static inline Zorvane::WeaponsData* WeaponsData = nullptr;
    static inline Zorvane::GameSettings* GameSettings = nullptr;
    static inline Zorvane::LocalSettings* LocalSettings = nullptr;
    static inline Zorvane::Localization* Localization = nullptr;

    static inline ScenesLoader* Loader = nullptr;
    static inline ApplovinManager* Ads = nullptr;
    static inline UICore* UI = nullptr;
    static inline AuthManager* Auth = nullptr;
    static inline PUNConnection* Connection = nullptr;
    static inline InAppStore* Store = nullptr;
    static inline AudioManager* Audio = nullptr;
    static inline LeaderboardsManager* Leaderboards = nullptr;
    static inline QuestsManager* Quests = nullptr;
    static inline TimeManager* Time = nullptr;
    static inline Zorvane::LobbyAutoActions* LobbyAutoActions = nullptr;
    static inline AchManager* Achivements = nullptr;
    static inline IVibrator* Vibrator = nullptr;
    static inline Zorvane::PeriodicAds* PeriodicAds = nullptr;
    static inline Zorvane::Analytics* Analytics = nullptr;
    static inline Zorvane::EnergyManager* EnergyManager = nullptr;
    static inline Zorvane::MinerManager* MinerManager = nullptr;

    static inline bool FirstLaunch = false;
    static inline bool IsLastRequestedGameOnline = false;

    Core();
    ~Core() override;
    void Describe(Fields& fields) override;

    // A service: a new node below the hub's, named after its one component.
    template <class T>
    static T* CreateInstance() {
        return Node::Create(std::string(kTypeName<T>), Instance->node)->AddComponent<T>();
    }

    // Logs in to the backend and, however that ends, goes on to the lobby or the tutorial.
    static void Connect();
    // Logs in while the game goes on at once.
    static void backgroundAuthPlayfab();
    static bool Connected();

    // Every match is local, whatever is asked for. The callbacks may be empty.
    static void StartGame(bool isOnline);
    static void LoadGameScene(OnSceneLoaded callback);
    static void LoadGameScene(std::string_view sceneName, OnSceneLoaded callback);
    static void LoadLobbyScene(OnSceneLoaded callback);
    // Forgets the player's progress on this device, but not their preferences.
    static void DeleteAllPlayerPrefs();
    // Takes the hub, its services, pools and screens down, and starts over.
    static void Restart();

    static void TrackEvent(const std::map<std::string, std::string>& values, std::string_view eventName);
    static void TrackAdWatched() { TrackEvent({}, "ad_watched"); }

    // Ends the save that the hub asked the backend adapter for.
    void FinishSave() { savePlayerDataInProgress = false; }
    void CancelSave() { savePlayerDataRequest = false; }

    // Delayed actions outlive scenes and cannot be cancelled, so they capture Refs or are Guarded.
    static void WaitBefore(float seconds, std::function<void()> action);
    template <std::invocable MakeRoutine>
    requires std::same_as<std::invoke_result_t<MakeRoutine>, Routine>
    static void WaitBefore(float seconds, MakeRoutine makeRoutine) {
        waitBeforeRoutine(seconds, std::move(makeRoutine));
    }
    // Runs inside the call when `frames` is not positive.
    static void WaitFrameBefore(int frames, std::function<void()> action);
    // Once a frame from the next one on, until it returns false.
    static void Iterate(std::function<bool()> step);
    static void StartCoroutineGlobal(Routine routine);

    // Pools go by their template's name. A second pool for one name is not made.
    static void CreatePool(Template prefab, int number);
    // An active top-level copy that survives scene loads; null, with an error, when there is no such pool.
    static Node* GetFromPool(std::string_view name);
    template <class T>
    static T* GetFromPool(std::string_view name) {
        Node* copy = GetFromPool(name);
        return copy ? copy->Get<T>() : nullptr;
    }
    static void ReturnToPool(Node* copy);
    // Logs and returns how many copies are out, and of which pools.
    static std::string getPoolsNumbers();

    static std::unique_ptr<IVibrator> CreateVibrator();

private:
    struct Owned;

    void OnCreate() override;
    void OnStart() override { StartRoutine(start()); }
    void OnPause(bool paused) override;
    void OnDestroy() override;

    Routine start();
    Routine waitForConsent();
    void onPreloadSceneLoaded();
    Routine preload();
    Routine readProfile();
    Routine createServices();
    void authenticate(bool inBackground);
    void onAuthComplete(bool success);
    static void preLobbyThings();
    static void GoToLobby();
    static void GoToTheFirstEasyGame();
    static void onLobbySceneLoaded();
    static Routine waitAndStartGame();

    void onPlayerDataChanged();
    void onUpdateDelta(float dt);
    static void flushProfile();

    static void waitBeforeRoutine(float seconds, std::function<Routine()> makeRoutine);
    static PoolController* findPool(std::string_view name);

    std::unique_ptr<Owned> owned;
    std::map<std::string, Ref<PoolController>, std::less<>> pools;
    Node* AppsFlyerObject = nullptr;
    bool gdprChecked = false;
    bool isPlayfabAuthBackgrounded = false;

    bool savePlayerDataRequest = false;
    bool savePlayerDataInProgress = false;
    float savePlayerDataTimer = 0;
};

}  // namespace Zorvane
