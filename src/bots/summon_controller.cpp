/*
 * Gives a summon its brain, spawns it once beside its owner and steps it while the player is in
 * the arena.
 */
#include "bots/summon_controller.h"

#include "bots/summon_brains.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "fighter/character.h"
#include "match/pun_connection.h"

namespace Zorvane {

static const ComponentType<SummonController> componentType;

// Must run before switchBotLogic, which reads the type; with None the summon gets the plain base
// brain.
void SummonController::InitSummon(Character* summoner, SummonType kind, std::vector<float> figures) {
    owner = summoner;
    type = kind;
    values = std::move(figures);
}

void SummonController::RandomizeBot(bool isFirstSpawn) {
    BotController::RandomizeBot(isFirstSpawn);
    botName.clear();
}

void SummonController::switchBotLogic(bool) {
    switch (type) {
        case SummonType::Zombie: botLogic = std::make_unique<BotLogicZombie>(); break;
        case SummonType::Elemental: botLogic = std::make_unique<BotLogicElemental>(); break;
        case SummonType::None: botLogic = std::make_unique<BotLogicBase>(); break;
    }
    botLogic->Init(this);
}

// The brain steps twice in every frame, and the summons' timings are tuned to that.
void SummonController::update(float deltaTime) {
    BotController::update(deltaTime);
    if (!playerIsInArena()) return;
    if (character->Spawned) {
        // Passes the whole frame time again, so brain timers that count it, such as the zombie's
        // bite, run out sooner than their figures say.
        botLogic->update(deltaTime);
    } else if (!PUNConnection::GameEnded) {
        Spawn();
    }
}

void SummonController::Spawn() {
    // update calls this in each frame in which the summon isn't spawned, so the counter is what
    // keeps a dead one from returning.
    if (spawnNumber > 0) return;
    ++spawnNumber;
    character->SpawnRandom(false);
    botLogic->onSpawned();
    // Has to follow SpawnRandom, whose position it replaces.
    character->PlaceAt(owner->rb->Position() + owner->node->Forward());
    character->rb->SetRotation(owner->rb->Rotation());
}

}  // namespace Zorvane
