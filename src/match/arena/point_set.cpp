/*
 * Gives the point sets their shared search, a walk round the points from a random start, and the
 * test for fighters standing near a place.
 */
#include "match/arena/point_set.h"

#include <algorithm>

#include "core/utils.h"
#include "engine/base/random.h"
#include "fighter/character.h"
#include "match/game_core.h"

namespace Zorvane {

bool PointSet::isSomthingInRadius(Vec3 point, float radius) {
    return std::ranges::any_of(GameCore::PlayersInRoom, [&](const Character* fighter) {
        return fighter && fighter->Initialized && Utils::CheckPlanarDistance(fighter->Position(), point, radius);
    });
}

size_t PointSet::randomStart() const { return Random.Range(0, static_cast<int>(Points().size())); }

Node* PointSet::firstFrom(size_t start, const std::function<bool(Node*)>& fits) const {
    // With 5 points and a start of 3 the order is 3, 4, 0, 1, 2. With no points the loop does not
    // run and the result is null.
    for (size_t i = 0; i < Points().size(); ++i) {
        Node* point = Points()[(start + i) % Points().size()];
        if (fits(point)) return point;
    }
    return nullptr;
}

}  // namespace Zorvane
