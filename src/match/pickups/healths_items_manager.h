#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Zorvane {

class Character;
class HealthItem;

// Keeps track of the health items on the field, and clears away old ones that the player is far from.
class HealthsItemsManager : public Component {
public:
    void SpawnHealthItem(Vec3 position, int number, Character* owner, const Character* magnetTo);
    // Ignores an item that it does not track.
    void RemoveItem(const HealthItem* item);

    const std::vector<Ref<HealthItem>>& OnBoard() const { return healthOnBoard; }

private:
    void OnFrame(float dt) override;
    void OnDestroy() override;

    std::vector<Ref<HealthItem>> healthOnBoard;
    float updateTimer = 0;
};

}  // namespace Zorvane
