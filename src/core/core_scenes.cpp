/*
 * Moves the game between the lobby and matches. Each route shows the loading state, asks Loader
 * for a scene and finishes its work in the callback that runs once the scene is there. A match
 * starts through waitAndStartGame, which clears up the old scene first and joins the room last.
 */
#include "core/audio_manager.h"
#include "core/core.h"
#include "core/scenes_loader.h"
#include "engine/system/log.h"
#include "match/game_core.h"
#include "match/pun_connection.h"
#include "profile/player_data.h"
#include "profile/quests_manager.h"
#include "services/analytics.h"
#include "services/auth_manager.h"
#include "ui/lobby/home/lobby_character_manager.h"
#include "ui/popups/ui_popup_quit.h"
#include "ui/ui_core.h"

namespace Zorvane {

void Core::GoToLobby() { Loader->LoadScene(ScenesLoader::Lobby, onLobbySceneLoaded); }

void Core::GoToTheFirstEasyGame() {
    // Must be set before the match starts, because LoadGameScene chooses the level from it.
    GameCore::TargetGameMode = GameMode::IO;
    StartGame(false);
}

void Core::onLobbySceneLoaded() {
    // Asked before the lobby screen is shown, which ends the first launch.
    const bool firstVisit = FirstLaunch && Player->Balance().Level == 0;
    Quests->UpdateDailyQuests(Player->QuestsProgress());
    UI->SetState(UIState::Lobby);
    Audio->PlayLobbyTheme();
    if (firstVisit) {
        Log::Info("LOBBY sent");
        Analytics->GetLevel(1);
    }
    Auth->UpdatePlayerName();
}

void Core::StartGame(bool isOnline) {
    // Only recorded here; the steps that follow are the same for either value.
    IsLastRequestedGameOnline = isOnline;
    StartCoroutineGlobal(waitAndStartGame());
}

Routine Core::waitAndStartGame() {
    LobbyCharacterManager::CleanBeforeExit();
    GameCore::CleanBeforeExit();
    Log::Info("Enter waitAndStartGame isOnline={}", BoolName(false));
    UI->SetState(UIState::Loading);
    co_await Seconds(0.3f);
    Quests->ResetOneGameQuests();
    // The room is joined from the callback, so the game scene is already loaded by then.
    LoadGameScene([] { Connection->JoinRoom(); });
}

void Core::LoadGameScene(OnSceneLoaded callback) {
    // Arena mode takes its scene from GetArenaLevel; every other mode, such as IO, gets a random
    // level.
    const bool arena = GameCore::TargetGameMode == GameMode::Arena;
    LoadGameScene(arena ? ScenesLoader::GetArenaLevel() : ScenesLoader::GetRandomLevel(), std::move(callback));
}

void Core::LoadGameScene(std::string_view sceneName, OnSceneLoaded callback) {
    Loader->LoadScene(sceneName, [callback] {
        // The callback may be empty, and calling an empty std::function would throw. The battle
        // theme follows half a second after it.
        if (callback) callback();
        Audio->themeIsPlaying = false;
        WaitBefore(0.5f, [] { Audio->PlayBattleTheme(); });
    });
    UI->SetState(UIState::Loading);
}

void Core::LoadLobbyScene(OnSceneLoaded callback) {
    GameCore::CleanBeforeExit();
    UI->quit->Hide();
    UI->SetState(UIState::Loading);
    Loader->LoadScene(ScenesLoader::Lobby, [callback] {
        // The lobby is set up first, so the caller's callback finds its screen state and daily
        // quests already updated.
        onLobbySceneLoaded();
        if (callback) callback();
    });
}

}  // namespace Zorvane
