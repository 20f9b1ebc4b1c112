/*
 * Starts an arena match straight from a button press. The press picks world and arena from the
 * component's fields, checks them against the catalogue and hands a routine to the hub, which
 * clears up, shows the loading state, loads the arena's scene and joins the room.
 */
#include "core/core.h"
#include "data/game_data.h"
#include "engine/canvas/button.h"
#include "engine/scene/fields.h"
#include "engine/system/log.h"
#include "match/arena/arena_theme.h"
#include "match/game_core.h"
#include "match/pun_connection.h"
#include "profile/quests_manager.h"
#include "ui/lobby/home/lobby_character_manager.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

// The pointer must stay valid through the wait; it leads into the catalogue that Core owns.
Routine waitAndStartGame(const ArenaData* arena) {
    LobbyCharacterManager::CleanBeforeExit();
    GameCore::CleanBeforeExit();
    GameCore::TargetGameMode = GameMode::Arena;
    GameCore::CurrentArenaData = arena;
    Core::UI->SetState(UIState::Loading);
    Log::Info("Connected waitAndStartGame");
    co_await Seconds(0.5f);
    Core::Quests->ResetOneGameQuests();
    Core::LoadGameScene(arena->sceneName, [] {
        Core::UI->SetState(UIState::ConnectingToGame);
        Core::Connection->JoinRoom();
    });
}

// Makes the button beside it jump into an arena, unlocked or not.
class DebugSceneButton : public Component {
    static constexpr int kDefaultWorld = 3;

    void Describe(Fields& fields) override {
        fields.Optional("worldId", worldId);
        fields.Optional("arenaIndex", arenaIndex);
    }

    // The Button has to sit on the same node as this component.
    void OnCreate() override { node->Get<Button>()->onClick.Subscribe(this, &DebugSceneButton::jump); }

    void jump() {
        // Applies only when neither field was set. The defaults are stored, so later presses skip
        // this block.
        if (worldId == -1 && arenaIndex == -1) {
            worldId = kDefaultWorld;
            arenaIndex = 0;
            MapColor::mapIndex = 1;
        }
        const WorldData* world = Core::GameData->Worlds.GetWorld(worldId);
        // The null check comes first, as the arenas are read through world. With 5 arenas, indexes
        // 0 to 4 pass. Setting only worldId leaves arenaIndex at -1 and ends in the error.
        if (!world || arenaIndex < 0 || arenaIndex >= std::ssize(world->arenas)) {
            return Log::Error("World {} has no arena {}", worldId, arenaIndex);
        }
        // Runs on the hub, so the wait is not tied to this button's node.
        Core::StartCoroutineGlobal(waitAndStartGame(&world->arenas[arenaIndex]));
    }

    int worldId = -1, arenaIndex = -1;
};

const ComponentType<DebugSceneButton> componentType;

}  // namespace
}  // namespace Zorvane
