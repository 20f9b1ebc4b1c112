/*
 * Starts a match by creating the player's fighter and filling the field, and handles leaving a
 * match that has not ended. GameEnded links the two: JoinRoom clears it, and LeftRoom does nothing
 * once it is set.
 */
#include "match/pun_connection.h"

#include "core/core.h"
#include "data/game_settings.h"
#include "data/worlds_data.h"
#include "engine/base/shutdown.h"
#include "engine/system/log.h"
#include "fighter/character.h"
#include "match/game_core.h"
#include "match/pickups/bonuses_spawner.h"
#include "profile/player_data.h"
#include "services/analytics.h"

namespace Zorvane {

static const AtShutdown forgetRoom([] { PUNConnection::GameEnded = PUNConnection::ForceDisconnect = false; });

void PUNConnection::JoinRoom() {
    Log::Info("Enter waitAndStartGame JoinRoom");
    ForceDisconnect = false;
    if (const ArenaData* arena = GameCore::CurrentArenaData) {
        Log::Info("on joined to room {}", arena->id);
    } else {
        Log::Info("on joined to room null arena");
    }
    spawnPlayer();
    GameEnded = false;
    GameCore::Bonuses->OnJoinedRoomCustom();
    // Counted on joining, so an abandoned match is a played one too.
    ++Core::Player->Stats().GamesPlayed;
    Core::Analytics->GameStarted(EnumName(GameCore::TargetGameMode), Core::IsLastRequestedGameOnline,
                                 Analytics::Loadout::OfPlayer());
}

void PUNConnection::spawnPlayer() {
    GameCore::SetMe(Core::GameSettings->Prefabs.PlayerPrefab.Instantiate()->Get<Character>());
}

void PUNConnection::LeftRoom() {
    Log::Info("Left room");
    // ClaimExit is asked only if the match has not ended; when it refuses, nothing is paid or
    // loaded here.
    if (GameEnded || !GameCore::ClaimExit()) return;
    Log::Error("Left room without GameEnded");
    if (GameCore::Me) {
        // Set before paying, so that a repeated call returns at the check above.
        GameEnded = true;
        GameCore::PayRun();
        GameCore::LeaveToRewards();
    } else {
        GameCore::SetMe(nullptr);
        Core::LoadLobbyScene(nullptr);
    }
}

}  // namespace Zorvane
