/*
 * Counts an arena's fighters down and, when the player is the last one standing, carries the run
 * on or ends it. `OnCreate` takes the total from the arena's data, and deaths go through
 * `countDeaths`, which refreshes the number left and the counters. `onLastStanding` holds back
 * until the win is certain; `finish` then records it, leaves stats and perks in `GameCore` for
 * what comes next and, after the victory pose, moves the player to the island or leaves for the
 * rewards.
 */
#include "match/modes/game_mode_arena.h"

#include <algorithm>

#include "core/core.h"
#include "data/game_data.h"
#include "engine/base/shutdown.h"
#include "engine/scene/scene.h"
#include "fighter/char_skin.h"
#include "fighter/character.h"
#include "match/arena/battle_royale_ring.h"
#include "match/arena/player_teleport_point.h"
#include "match/game_core.h"
#include "match/pun_connection.h"
#include "profile/player_data.h"
#include "services/analytics.h"
#include "ui/match/ui_next_arena_alert.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

constexpr int kChecksToWin = 3;

const AtShutdown forgetRun([] {
    GameModeArena::WorldUnlocked = GameModeArena::ArenasComplete = 0;
    GameModeArena::WorldWin = false;
});

const WorldsData& Worlds() { return Core::GameData->Worlds; }

}  // namespace

void GameModeArena::OnCreate() {
    LastStandingMode::OnCreate();
    teleportPoint = Scene::Find<PlayerTeleportPoint>();
    WorldWin = false;
    WorldUnlocked = 0;
    // The count is static and adds up over the arenas of a run, so only a world's first arena
    // resets it.
    if (Worlds().IsOnFirstArena(GameCore::CurrentArenaData->id)) ArenasComplete = 0;
    MaxPlayers = LeftPlayers = GameCore::CurrentArenaData->targetBotsNumber;
}

void GameModeArena::onDead(Character*) {
    if (!gameFinished) countDeaths(1);
}

// Undoes one spawn and one death: with `MaxPlayers` 20 and `Kills` 5, `Kills` drops to 4 and
// `LeftPlayers` rises from 15 to 16.
void GameModeArena::AddFakePlayerLeft() {
    --SpawnedPlayers;
    countDeaths(-1);
}

void GameModeArena::countDeaths(int change) {
    Kills += change;
    LeftPlayers = AlivePlayersNumber();
    showCounters();
}

// Counts who is on the field now, while `AlivePlayersNumber` also includes those still to spawn.
int GameModeArena::CountContenders() const {
    const auto contends = [](const Character* fighter) { return !fighter->IsSummon() && !fighter->isDead(); };
    return static_cast<int>(std::ranges::count_if(GameCore::PlayersInRoom, contends));
}

void GameModeArena::onLastStanding() {
    // A player who is dead or waiting on a revive holds the win back, however high the counter
    // stands.
    if (Character::meWaitingForAdsLife || finishCounter < kChecksToWin || GameCore::Me->isDead()) return;
    GameCore::Me->SetVictory(true);
    finish();
}

void GameModeArena::finish() {
    gameFinished = true;
    GameCore::WorldStats = GameCore::MinePlayerStats;
    GameCore::WorldProgress = GameCore::Me->perksProgress;

    // Looked up first: completing a league's last arena moves the lookups on to the next league.
    const int arenaId = GameCore::CurrentArenaData->id;
    const WorldData* world = Worlds().GetWorldByArena(arenaId);
    const int arenaIndex = Worlds().GetArenaIndex(arenaId);
    const ArenaData* nextArena = Worlds().GetNextArena(arenaId);
    if (world) Core::Analytics->SendArenaComplete(arenaIndex + 1, world->id, GameCore::CurrentLeagueId);

    ++ArenasComplete;
    GameCore::EarnPortalCrystals(GameCore::Me->CollectedPortalCrystals);
    WorldWin = nextArena == nullptr;
    // `CompleteArana` has to stay on the left of `&&`: it must run for each arena won, not just
    // for the last of a world.
    const WorldData* opened =
        Core::Player->CompleteArana(arenaId) && !nextArena ? Worlds().GetUnlockedWorldByArena(arenaId) : nullptr;
    WorldUnlocked = opened ? opened->id : 0;
    PUNConnection::GameEnded = true;

    // With no arena to go on to, the run ends here and now, and is paid before the victory pose.
    const bool goesOn = nextArena && world && teleportPoint;
    const bool runEnded = !goesOn && GameCore::ClaimRunEnd();
    Core::WaitBefore(kVictoryPoseSeconds, Guarded(this, [=, this] {
                         if (goesOn && GameCore::Me && !GameCore::Me->isDead())
                             return moveToIsland(*world, arenaIndex, *nextArena);
                         // `runEnded` stands for a claim already made, which a second call would
                         // be refused. The call itself serves a run that was to go on but whose
                         // player died or vanished during the pose.
                         if (runEnded || GameCore::ClaimRunEnd()) GameCore::LeaveToRewards();
                     }));
}

void GameModeArena::moveToIsland(const WorldData& world, int wonIndex, const ArenaData& nextArena) {
    ring->node->SetActive(false);
    // From here on this names the next arena and no longer the one just won, which is why
    // `wonIndex` is passed in.
    GameCore::CurrentArenaData = &nextArena;
    GameCore::TargetGameMode = GameMode::Arena;
    teleportPoint->SetType(PlayerTeleportPoint::IslandType::End);

    Character& me = *GameCore::Me;
    me.skin->DestroyBullets();  // or a stone that is still rolling would carry its rider back
    me.PlaceAt(teleportPoint->node->Position());
    me.SetVictory(false);
    me.isCharOnIsland = true;
    Core::UI->nextArenaAlert->Show(wonIndex, static_cast<int>(world.arenas.size()));
}

}  // namespace Zorvane
