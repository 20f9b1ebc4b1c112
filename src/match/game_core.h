#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/shutdown.h"
#include "engine/scene/component.h"
#include "match/character_stats.h"
#include "match/game_mode.h"

namespace Zorvane {

class ArenaManager;
class BloodEffect;
class BonusesSpawner;
class BotsManager;
class Character;
class GameModeBase;
class GameStates;
class HealthsItemsManager;
class Light;
class PerksProgress;
class PortalCrystal;
class SpawnPoints;
class WayPoints;
struct ArenaData;

using OnMeUpdated = Event<>;

// The hub of one match. It lives with its scene, but its state is static: the lobby writes the first group of fields
// before a match, and the rewards screen and the next arena read what a match leaves behind.
class GameCore : public Component {
public:
    static inline Zorvane::GameMode TargetGameMode = Zorvane::GameMode::IO;
    static inline const ArenaData* CurrentArenaData = nullptr;
    static inline bool TutorialGame = false;

    // Carried from one arena of a world into the next.
    static inline std::shared_ptr<PerksProgress> WorldProgress;
    static inline std::shared_ptr<CharacterStats> WorldStats;
    static inline int EarnedPortalCrystals = 0;
    static inline int CurrentLeagueId = 0;

    // The scene's parts. They read as null once it is gone.
    static inline Ref<SpawnPoints> Spawns;
    static inline Ref<WayPoints> Waypoints;
    static inline Ref<GameStates> States;
    static inline Ref<BotsManager> Bots;
    static inline Ref<BonusesSpawner> Bonuses;
    static inline Ref<BloodEffect> Blood;
    static inline Ref<HealthsItemsManager> Healths;
    static inline Ref<Zorvane::ArenaManager> ArenaManager;
    static inline Ref<Light> GlobalLightning;
    static inline Ref<GameModeBase> GameMode;

    // In order of registration, summons and the dead included.
    static inline std::vector<Ref<Character>> PlayersInRoom;
    static inline Ref<Character> Me;
    static inline OnMeUpdated onMeUpdated;
    // By view id. These outlast the scene.
    static inline std::map<int, std::shared_ptr<CharacterStats>> PlayersStats;
    static inline std::shared_ptr<CharacterStats> MinePlayerStats;

    // While one of these is set, a pause of the application is the game's own doing.
    static inline bool respawnAdsRequested = false;
    static inline bool respawnInAppRequested = false;
    static inline bool playAdsBetweenArenas = false;

    static bool IsHere() { return instance != nullptr; }
    // The mode of the running match, or of the last one.
    static std::optional<Zorvane::GameMode> LastModeType() { return lastModeType; }

    static void SetMe(Character* me);
    static void AddPlayer(Character* player);
    static Character* GetPlayer(int viewId);

    // An id without a record is ignored.
    static void AddMeters(int id, float meters);
    static void AddDamage(int id, int64_t damage);
    static void AddBottle(int id, int bottles);
    static void AddHit(int id);
    static void AddTime(int id, float time);
    // Sets the count, whatever the name says.
    static void AddKills(int id, int kills);
    static void SetLevel(int id, int level);
    static void SetBattleRoyalePlace(int id, int place);

    // Each crystal on the field makes another less likely.
    static void TriggerPortalCrystalSpawn(Character* from, Character* target);
    static void SpawnPortalCrystal(Character* from, Character* target);
    static void RemovePortalCrystal(PortalCrystal* item);
    static void RemovePortalCrystals();
    static void EarnPortalCrystals(int number) { EarnedPortalCrystals += number; }
    static void ResetEarnedPortalCrystals() { EarnedPortalCrystals = 0; }

    static Vec3 GetRandomPointInMapCorners();

    // A match can end in several ways at once. Only the first to ask may leave it.
    static bool ClaimExit();
    // Claims the exit for the end of the run, and pays an arena run at once: its rewards take a moment to come up.
    static bool ClaimRunEnd();
    // For an exit already claimed.
    static void PayRun();
    // Ends the run: nothing is carried on, and the lobby loads and shows the rewards.
    static void LeaveToRewards();
    // Hands the match's pooled objects back before its scene goes.
    static void CleanBeforeExit();

private:
    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnDestroy() override { TutorialGame = false; }

    void addMode();
    void leaveAfterLongAbsence();
    static void onKill(Character* killer, Character* victim);
    static void forgetAll();

    static inline Ref<GameCore> instance;
    static inline std::optional<Zorvane::GameMode> lastModeType;
    static inline std::vector<Ref<PortalCrystal>> crystals;
    static const AtShutdown forgetAtShutdown;

    int64_t pauseStartTime = 0;
    bool exitClaimed = false;
};

}  // namespace Zorvane
