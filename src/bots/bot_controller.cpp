/*
 * Decides from frame to frame whether a bot fights, spawns or rests. A spawned bot hands the frame
 * to its brain; one that is not spawned asks the mode's rules and then spawns. The game mode picks
 * the kind of brain, and a new brain replaces the old one whole.
 */
#include "bots/bot_controller.h"

#include "bots/bot_logic_universal.h"
#include "bots/bots_manager.h"
#include "bots/practice_brains.h"
#include "core/core.h"
#include "data/game_data.h"
#include "engine/scene/fields.h"
#include "fighter/character.h"
#include "match/arena/arena_manager.h"
#include "match/game_core.h"
#include "match/modes/game_mode_base.h"
#include "match/pun_connection.h"

namespace Zorvane {

static const ComponentType<BotController> componentType;

void BotController::Init() {
    character = node->Get<Character>();
    // The character is looked up first, so that the manager is given a bot that already has it.
    GameCore::Bots->OnBotSpawned(this);
}

void BotController::RandomizeBot(bool isFirstSpawn) {
    botName = Core::GameData->BotNames.GetRandom();
    switchBotLogic(isFirstSpawn);
}

void BotController::switchBotLogic(bool isFirstSpawn) {
    switch (GameCore::GameMode->Type()) {
        case GameMode::Arena: {
            const ArenaManager& arena = *GameCore::ArenaManager;
            botLogic = std::make_unique<BotLogicUniversal>();
            // The arena's values go in before Init ties the brain to this controller.
            botLogic->InitArenaValues(arena.worldData->id, Core::GameData->Worlds.GetArenaIndex(arena.arenaData->id),
                                      isFirstSpawn);
            break;
        }
        case GameMode::IO: botLogic = std::make_unique<BotLogicIOTutorial>(); break;
        default: botLogic = std::make_unique<BotLogicEmpty>(); break;
    }
    botLogic->Init(this);
}

// False as well when there is no player character at all.
bool BotController::playerIsInArena() { return GameCore::Me && !GameCore::Me->isCharOnIsland; }

void BotController::update(float deltaTime) {
    if (!playerIsInArena()) return;
    if (character->Spawned) {
        botLogic->update(deltaTime);
    } else if (maySpawn()) {
        Spawn();
    }
}

// An arena replaces its dead for as long as it has spawns left; any other mode gives a bot one life. The tutorial's
// bots come on whatever the count says.
bool BotController::maySpawn() const {
    const GameModeBase& mode = *GameCore::GameMode;
    // Tested first, so a finished match lets nobody on, not even in the tutorial.
    if (PUNConnection::GameEnded) return false;
    if (firstSpawn && GameCore::TutorialGame) return true;
    return mode.Type() == GameMode::Arena ? mode.SpawnedPlayers < mode.MaxPlayers : firstSpawn;
}

void BotController::Spawn() {
    // The exchange passes true once and false ever after, which is also what stops a second life
    // outside Arena mode.
    character->SpawnRandom(std::exchange(firstSpawn, false));
    botLogic->onSpawned();
}

void BotController::OnCollisionEnter(const Collision& collision) {
    // A collision can come before the bot has been given a brain.
    if (botLogic) botLogic->CollisionWithObstacle(collision);
}

}  // namespace Zorvane
