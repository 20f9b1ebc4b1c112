/*
 * Keeps the arena's records as they were at Init and latches finished once the player's kills
 * reach MaxPlayers. Without worldData, finished stays false.
 */
#include "match/arena/arena_manager.h"

#include "core/core.h"
#include "data/game_data.h"
#include "fighter/character.h"
#include "match/game_core.h"
#include "match/modes/game_mode_base.h"

namespace Zorvane {

void ArenaManager::Init() {
    arenaData = GameCore::CurrentArenaData;
    if (GameCore::TargetGameMode == GameMode::Arena) worldData = Core::GameData->Worlds.GetWorldByArena(arenaData->id);
}

void ArenaManager::OnFrame(float) {
    if (worldData && GameCore::Me && GameCore::Me->Kills >= GameCore::GameMode->MaxPlayers) finished = true;
}

}  // namespace Zorvane
