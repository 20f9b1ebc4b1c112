/*
 * Hands out pooled health items, remembers them in one list and sweeps that list every couple of
 * seconds. Removal goes through RemoveItem, which drops the entry and returns the node together.
 */
#include "match/pickups/healths_items_manager.h"

#include "core/core.h"
#include "data/game_settings.h"
#include "engine/system/clock.h"
#include "fighter/character.h"
#include "match/game_core.h"
#include "match/pickups/flung_item.h"

namespace Zorvane {
namespace {

constexpr float kSweepPeriod = 2;
constexpr float kOldAge = 15;
constexpr float kFarAway = 15;

}  // namespace

void HealthsItemsManager::SpawnHealthItem(Vec3 position, int number, Character* owner, const Character* magnetTo) {
    for (int i = 0; i < number; ++i) {
        healthOnBoard.push_back(Core::GetFromPool<HealthItem>(Core::GameSettings->Prefabs.healthItem.Name()));
        healthOnBoard.back()->Activate(position, owner, magnetTo);
    }
}

void HealthsItemsManager::RemoveItem(const HealthItem* item) {
    const auto isIt = [item](const HealthItem* tracked) { return tracked == item; };
    // An empty entry is erased too and only its return is skipped, so the loop in OnDestroy always
    // shrinks the list.
    if (std::erase_if(healthOnBoard, isIt) > 0 && item) Core::ReturnToPool(item->node);
}

// A taken item is left to whoever took it.
void HealthsItemsManager::OnFrame(float dt) {
    if ((updateTimer += dt) <= kSweepPeriod || !GameCore::Me) return;
    updateTimer = 0;
    // Walks a copy, since RemoveItem erases from the list itself.
    for (const HealthItem* item : std::vector(healthOnBoard)) {
        // Both limits must be passed: an item 20 units away but 10 seconds old stays.
        const bool forgotten = glm::distance(item->node->Position(), GameCore::Me->Position()) > kFarAway &&
                               Clock::Time() - item->spawnTime > kOldAge;
        if (forgotten && !item->taken) RemoveItem(item);
    }
}

void HealthsItemsManager::OnDestroy() {
    while (!healthOnBoard.empty()) RemoveItem(healthOnBoard.back());
}

}  // namespace Zorvane
