/*
 * Instantiates the prefabs of bots and summons and hands a summon its owner, kind and figures.
 */
#include "bots/bots_manager.h"

#include "core/core.h"
#include "data/game_settings.h"
#include "engine/base/random.h"
#include "engine/scene/fields.h"
#include "fighter/character.h"

namespace Zorvane {

static const ComponentType<BotsManager> componentType;

Character* BotsManager::SpawnBot() {
    Node* bot = Core::GameSettings->Prefabs.BotPrefab.Instantiate();
    // The number is random and not checked against other bots, so names may repeat.
    bot->name = fmt::format("CharacterBot{}", Random.Range(1000, 10000));
    return bot->Get<Character>();
}

void BotsManager::summon(Character* owner, SummonController::SummonType type, const std::vector<float>& values) {
    Node* creature = Core::GameSettings->Prefabs.SummonPrefab.Instantiate();
    creature->name.clear();
    // Has to happen before the summon sets itself up, because its type decides which brain it
    // gets.
    creature->Get<SummonController>()->InitSummon(owner, type, values);
}

}  // namespace Zorvane
