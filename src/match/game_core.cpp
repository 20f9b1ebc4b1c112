/*
 * Runs one match: OnCreate gathers the scene's parts, adds the game mode and starts with empty
 * lists of fighters. AddPlayer registers each fighter under a unique id, and the stats methods and
 * the kill event then change the record found by that id. Much of the state is static, so that
 * progress and crystals can pass from one arena to the next, and it has to be cleared by hand.
 * Every way out goes through a claim or a cleanup, so that a match is left and paid for once.
 */
#include "match/game_core.h"

#include "bots/bots_manager.h"
#include "core/core.h"
#include "data/game_data.h"
#include "engine/base/random.h"
#include "engine/render/light.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/system/clock.h"
#include "engine/system/log.h"
#include "fighter/char_skin.h"
#include "fighter/char_weapon.h"
#include "fighter/character.h"
#include "match/arena/arena_manager.h"
#include "match/arena/spawn_points.h"
#include "match/arena/way_points.h"
#include "match/game_states.h"
#include "match/hazards/blood_effect.h"
#include "match/modes/game_mode_arena.h"
#include "match/modes/game_mode_battle_royale.h"
#include "match/pickups/bonuses_spawner.h"
#include "match/pickups/healths_items_manager.h"
#include "match/pun_connection.h"
#include "match/run_reward.h"
#include "profile/player_data.h"
#include "profile/quests_manager.h"
#include "services/analytics.h"
#include "ui/match/kills_actions_ui.h"
#include "ui/match/ui_game.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

const ComponentType<GameCore> componentType;

// Five minutes, in clock ticks.
constexpr int64_t kLongestAbsence = 300 * Clock::kTicksPerSecond;

// An id without a record is ignored, so late events about an unregistered fighter do no harm.
template <class Change>
void ChangeStats(int id, Change change) {
    if (const auto found = GameCore::PlayersStats.find(id); found != GameCore::PlayersStats.end())
        change(*found->second);
}

}  // namespace

const AtShutdown GameCore::forgetAtShutdown(forgetAll);

// Static state is not destroyed with the component, so all of it is put back to its first values
// here. OnCreate clears much less, because world progress, world stats and crystals must outlive a
// single arena.
void GameCore::forgetAll() {
    TargetGameMode = Zorvane::GameMode::IO;
    CurrentArenaData = nullptr;
    TutorialGame = respawnAdsRequested = respawnInAppRequested = playAdsBetweenArenas = false;
    WorldProgress = nullptr;
    WorldStats = MinePlayerStats = nullptr;
    EarnedPortalCrystals = CurrentLeagueId = 0;
    PlayersInRoom.clear();
    PlayersStats.clear();
    crystals.clear();
    onMeUpdated.Clear();
    lastModeType.reset();
}

void GameCore::OnCreate() {
    // Nothing below can work without game data. `instance` is left as it was.
    if (!Core::GameData) return Core::Restart();
    instance = this;
    playAdsBetweenArenas = respawnAdsRequested = respawnInAppRequested = false;
    PlayersInRoom.clear();
    PlayersStats.clear();

    GlobalLightning = Scene::Find<Light>();
    Spawns = Scene::Find<SpawnPoints>();
    Waypoints = Scene::Find<WayPoints>();
    Blood = Scene::Find<BloodEffect>();
    Bonuses = node->Get<BonusesSpawner>();
    States = node->Get<GameStates>();
    Bots = node->Get<BotsManager>();
    Healths = node->AddComponent<HealthsItemsManager>();
    ArenaManager = node->AddComponent<Zorvane::ArenaManager>();
    // Both are used unchecked, so the scene must hold spawn points and way points. Bonuses may be
    // missing, and GetRandomPointInMapCorners allows for that.
    Spawns->Init();
    Waypoints->Init();
    ArenaManager->Init();
    addMode();

    CurrentLeagueId = Core::Player->Balance().currentLeague;
    // Later arenas of a world skip this, so a run through several arenas keeps its crystals and
    // counts as one game for the hero.
    if (CurrentArenaData && Core::GameData->Worlds.IsOnFirstArena(CurrentArenaData->id)) {
        ResetEarnedPortalCrystals();
        Core::GameData->AddHeroGame(Core::Player->CurrentSkin());
    }
}

void GameCore::addMode() {
    switch (TargetGameMode) {
        case Zorvane::GameMode::IO: GameMode = node->AddComponent<GameModeIO>(); break;
        case Zorvane::GameMode::BattleRoyale: GameMode = node->AddComponent<GameModeBattleRoyale>(); break;
        case Zorvane::GameMode::BossFight: GameMode = node->AddComponent<GameModeBossFight>(); break;
        case Zorvane::GameMode::Arena: GameMode = node->AddComponent<GameModeArena>(); break;
    }
    // Kept apart from TargetGameMode, which can be set again before PayRun asks which mode was
    // played.
    lastModeType = TargetGameMode;
    Core::Analytics->GameLoaded(ToLowerAscii(EnumName(TargetGameMode)));
}

void GameCore::SetMe(Character* me) {
    Me = me;
    onMeUpdated.Raise();
}

// A taken id is replaced by random ones until it is free, since two fighters with one id would
// share a record. The id must be settled before anything is stored under it. The record starts
// from the kills and deaths the fighter already has, and the instance must exist by now because it
// owns the subscription.
void GameCore::AddPlayer(Character* player) {
    while (PlayersStats.contains(player->viewID)) player->viewID = Random.Range(0, std::numeric_limits<int>::max());
    const auto stats = std::make_shared<CharacterStats>(CharacterStats{.PlayerName = player->playerName,
                                                                       .SkinId = player->skin->SkinId(),
                                                                       .Kills = player->Kills,
                                                                       .Deaths = player->Deaths,
                                                                       .IsMine = player->isMine()});
    PlayersInRoom.push_back(player);
    PlayersStats[player->viewID] = stats;
    // The same record as in PlayersStats, so changes made by id are seen here too.
    if (stats->IsMine) MinePlayerStats = stats;
    player->onKill.Subscribe(instance, onKill);
}

Character* GameCore::GetPlayer(int viewId) {
    for (Character* player : PlayersInRoom) {
        // The list can hold null entries, which are passed over.
        if (player && player->viewID == viewId) return player;
    }
    return nullptr;
}

void GameCore::AddMeters(int id, float meters) {
    ChangeStats(id, [=](auto& stats) { stats.MetersRun += meters; });
}
void GameCore::AddDamage(int id, int64_t damage) {
    ChangeStats(id, [=](auto& stats) { stats.Damage += damage; });
}
void GameCore::AddBottle(int id, int bottles) {
    ChangeStats(id, [=](auto& stats) { stats.TakenBottles += bottles; });
}
void GameCore::AddHit(int id) {
    ChangeStats(id, [](auto& stats) { ++stats.Hits; });
}
void GameCore::AddTime(int id, float time) {
    ChangeStats(id, [=](auto& stats) { stats.GameTime += time; });
}
// Replaces the count, unlike AddDamage or AddHit: with 3 on record, a call with 5 leaves 5, not 8.
void GameCore::AddKills(int id, int kills) {
    ChangeStats(id, [=](auto& stats) { stats.Kills = kills; });
}
void GameCore::SetLevel(int id, int level) {
    ChangeStats(id, [=](auto& stats) { stats.Level = level; });
}
void GameCore::SetBattleRoyalePlace(int id, int place) {
    ChangeStats(id, [=](auto& stats) { stats.BattleRoyalePlace = place; });
}

// Either side may be null. A death without a killer is still counted for the victim, but triggers
// no quest and shows no message. The killer's record is updated before the quests are triggered.
void GameCore::onKill(Character* killer, Character* victim) {
    if (victim) ChangeStats(victim->viewID, [](CharacterStats& stats) { ++stats.Deaths; });
    if (!killer) return;
    ChangeStats(killer->viewID, [](CharacterStats& stats) {
        ++stats.Kills;
        stats.TimeOfLastKill = Clock::Time();
    });

    const WeaponData* weapon = killer->weapon->chosenSlot().data;
    // 0 stands for a chosen slot without weapon data.
    const int weaponId = weapon ? weapon->id : 0;
    if (killer->isMine()) {
        Core::Quests->Trigger(QuestType::q_make_n_kills, 1);
        // Whole seconds, rounded down: a kill at 12.9 s is reported as 12. MinePlayerStats is set
        // once AddPlayer has registered the player's fighter.
        Core::Quests->Trigger(QuestType::q_kill_in_the_first_n_seconds, TruncateToInt(MinePlayerStats->GameTime));
        Core::Quests->Trigger(QuestType::q_kill_with_n_different_weapons, 1, weaponId);
    }
    if (victim) Core::UI->battle->killsActions->Show(killer->playerName, victim->playerName, weaponId);
}

// Any point of the rectangle between the two corner markers, at height 0, not just its corners.
// Without Bonuses a square from -20 to 20 stands in and an error is logged.
Vec3 GameCore::GetRandomPointInMapCorners() {
    Vec3 from{-20, 0, -20};
    Vec3 to{20, 0, 20};
    if (Bonuses) {
        from = Bonuses->corners.leftBottom->Position();
        to = Bonuses->corners.rightTop->Position();
    } else {
        Log::Error("No corners on map");
    }
    return {Random.Range(from.x, to.x), 0, Random.Range(from.z, to.z)};
}

// True for the first caller only. `exchange` sets the flag and returns its old value, so a second
// caller gets false, as does a caller with no match loaded.
bool GameCore::ClaimExit() { return instance && !std::exchange(instance->exitClaimed, true); }

// Pays only if the exit was still unclaimed. After a plain ClaimExit this returns false and pays
// nothing, so a run cannot be paid twice by this route.
bool GameCore::ClaimRunEnd() {
    if (!ClaimExit()) return false;
    PayRun();
    return true;
}

// The other modes show what a match brought, but pay nothing for it.
void GameCore::PayRun() {
    if (lastModeType == Zorvane::GameMode::Arena) RunReward::Grant();
}

void GameCore::LeaveToRewards() {
    // World progress is dropped before the lobby loads, so the finished run is not carried on.
    WorldProgress = nullptr;
    WorldStats = nullptr;
    Core::LoadLobbyScene([] { Core::UI->SetState(UIState::GameRewards); });
}

void GameCore::CleanBeforeExit() {
    for (Character* player : PlayersInRoom) {
        // Fighters that are already gone leave nulls in the list.
        if (player) player->skin->ReturnToPool();
    }
    RemovePortalCrystals();
}

// An absence counts only if the game did not cause it. Coming back from a requested ad or purchase
// clears both flags and ends there, however long it took. Otherwise 301 seconds away leads to
// leaving and exactly 300 does not, while the tutorial and ads between arenas are exempt.
void GameCore::OnPause(bool paused) {
    if (paused) {
        pauseStartTime = Clock::UtcTicks();
    } else if (respawnAdsRequested || respawnInAppRequested) {
        respawnAdsRequested = respawnInAppRequested = false;
    } else if (!playAdsBetweenArenas && !TutorialGame && Clock::UtcTicks() - pauseStartTime > kLongestAbsence) {
        Core::WaitBefore(1, Guarded(this, [this] { leaveAfterLongAbsence(); }));
    }
}

void GameCore::leaveAfterLongAbsence() {
    // Asked after the one-second wait, not before it, because the match may have ended or the
    // player reached the island by then. In either case the match is left alone.
    if (PUNConnection::GameEnded || (Me && Me->isCharOnIsland)) return;
    WorldProgress = nullptr;
    WorldStats = nullptr;
    Core::Connection->LeftRoom();
}

}  // namespace Zorvane
