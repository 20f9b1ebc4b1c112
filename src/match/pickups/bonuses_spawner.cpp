/*
 * Scatters pooled pellets over an even-numbered grid between two corner nodes and refills the
 * cells that are emptied. Joining makes one attempt for each missing pellet, and after that each
 * step makes one attempt while the count is below MaxBonuses. The map from cell key to pellet and
 * pointsNumber must change together, in place and TryToGetPoint, because the count alone decides
 * whether to spawn.
 */
#include "match/pickups/bonuses_spawner.h"

#include "core/core.h"
#include "core/utils.h"
#include "data/game_settings.h"
#include "engine/base/random.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "match/pickups/power_up.h"

namespace Zorvane {
namespace {

const ComponentType<BonusesSpawner> componentType;

constexpr int kGridStep = 2;
constexpr int kCellsPerAttempt = 11;
constexpr float kJitter = 0.6f;
constexpr float kFarthestFromCell = 0.8f;
constexpr float kPelletHeight = 0.07f;

// Odd draws move up by one, so an odd `high` can be exceeded: 9 becomes 10. The caller has to
// check the upper bound.
int RandomEven(int low, int high) {
    const int drawn = Random.Range(low, high + 1);
    return drawn % 2 == 0 ? drawn : drawn + 1;
}

}  // namespace

void BonusesSpawner::Describe(Fields& fields) {
    fields.Required("leftBottom", corners.leftBottom);
    fields.Required("rightTop", corners.rightTop);
    fields.Optional("MaxBonuses", MaxBonuses);
}

void BonusesSpawner::OnStart() {
    minx = TruncateToInt(corners.leftBottom->Position().x);
    minz = TruncateToInt(corners.leftBottom->Position().z);
    maxx = TruncateToInt(corners.rightTop->Position().x);
    maxz = TruncateToInt(corners.rightTop->Position().z);
    // Gathered once, so a stand created later is not found by GetBonusInRaius.
    powerUps = Scene::FindAll<PowerUp>();
}

void BonusesSpawner::prewarm() {
    // An attempt may find no free cell, so the field can start below MaxBonuses; OnStep makes up
    // the rest.
    for (int attempt = pointsNumber; attempt < MaxBonuses; ++attempt) trySpawnPellet();
}

void BonusesSpawner::OnJoinedRoomCustom() {
    prewarm();
    isEnabled = true;
}

void BonusesSpawner::OnStep(float) {
    if (isEnabled && pointsNumber < MaxBonuses) trySpawnPellet();
}

// Starts at a random cell and reads on along the rows. Only in the first may the pellet be nudged onto walkable ground.
void BonusesSpawner::trySpawnPellet() {
    int x = RandomEven(minx, maxx);
    int z = RandomEven(minz, maxz);
    Vec3 offset{Random.Range(-kJitter, kJitter), 0, Random.Range(-kJitter, kJitter)};
    for (int tried = 0; tried < kCellsPerAttempt; ++tried) {
        const Vec3 cell(x, 0, z);
        const auto navHit = Navigation::SamplePosition(cell + offset, tried == 0 ? kFarthestFromCell : 0);
        if (navHit && Utils::CheckPlanarDistance(*navHit, cell, kFarthestFromCell)) {
            // Keeps the offset that the mesh really allowed. Later cells reuse it, and with a
            // search distance of 0 they must be walkable at that very spot.
            offset = {navHit->x - cell.x, 0, navHit->z - cell.z};
            const int key = Utils::Pairing(x, z);
            // The bounds come first, since points[key] adds an empty entry for a new key. Such an
            // entry counts as a free cell.
            if (x <= maxx && z <= maxz && !points[key]) return place(key, cell + offset);
        }
        // Rows and columns begin on an even coordinate; a pellet on an odd one could never be collected.
        if ((x += kGridStep) <= maxx) continue;
        // Rounds an odd minimum up to even: 5 restarts at 6, and -3 at -2.
        x = minx + (minx & 1);
        if ((z += kGridStep) > maxz) z = minz + (minz & 1);
    }
}

void BonusesSpawner::place(int key, Vec3 position) {
    const std::vector<Template>& pointPrefabs = Core::GameSettings->Prefabs.pointPrefabs;
    // The running count picks the prefab in turn: with three prefabs and 7 pellets out, index 1 is
    // used and the count becomes 8. The list must not be empty.
    points[key] = Core::GetFromPool(pointPrefabs[pointsNumber++ % pointPrefabs.size()].Name());
    points[key]->SetPosition(position + kPelletHeight * kUp);
}

bool BonusesSpawner::TryToGetPoint(int x, int z) {
    const auto cell = points.find(Utils::Pairing(x, z));
    if (cell == points.end() || !cell->second) return false;
    // The entry stays in the map with an empty reference, which marks the cell as free for
    // trySpawnPellet.
    Core::ReturnToPool(std::exchange(cell->second, nullptr));
    --pointsNumber;
    return true;
}

Node* BonusesSpawner::GetBonusInRaius(Vec3 position, float radius) const {
    for (const PowerUp* stand : powerUps) {
        if (stand->isReady && Utils::CheckPlanarDistance(stand->node->Position(), position, radius)) return stand->node;
    }
    return nullptr;
}

void BonusesSpawner::OnDestroy() {
    // The map is swapped out first, so it is already empty while the pellets go back.
    for (const auto& [key, pellet] : std::exchange(points, {})) Core::ReturnToPool(pellet);
}

}  // namespace Zorvane
