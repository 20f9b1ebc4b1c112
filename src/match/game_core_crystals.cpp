/*
 * Puts portal crystals on the field and hands them back to the pool, with `crystals` as the one
 * list of those in play; its length sets the odds of the next.
 */
#include "core/core.h"
#include "data/game_settings.h"
#include "engine/base/random.h"
#include "fighter/character.h"
#include "match/game_core.h"
#include "match/pickups/flung_item.h"

namespace Zorvane {

void GameCore::TriggerPortalCrystalSpawn(Character* from, Character* target) {
    // An empty field gives 0.5; with ten crystals out it is 0.5 * 0.95^10, about 0.3.
    const float chance = 0.5f * std::pow(0.95f, static_cast<float>(crystals.size()));
    if (Random.Value() <= chance) SpawnPortalCrystal(from, target);
}

void GameCore::SpawnPortalCrystal(Character* from, Character* target) {
    auto* crystal = Core::GetFromPool<PortalCrystal>(Core::GameSettings->Prefabs.portalCrystal.Name());
    crystal->Activate(from->Position() + kUp, target);
    crystals.push_back(crystal);
}

void GameCore::RemovePortalCrystal(PortalCrystal* item) {
    // Only a crystal still on the list goes back, so a second call for the same one does nothing.
    if (std::erase_if(crystals, [item](const PortalCrystal* crystal) { return crystal == item; }) > 0)
        Core::ReturnToPool(item->node);
}

void GameCore::RemovePortalCrystals() {
    for (const PortalCrystal* crystal : std::exchange(crystals, {})) {
        if (crystal) Core::ReturnToPool(crystal->node);
    }
}

}  // namespace Zorvane
