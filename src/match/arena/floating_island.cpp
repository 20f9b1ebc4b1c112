/*
 * Turns the map into box colliders when created and into scenery when first drawn. One slab of
 * ground lies under the whole map, border included, and taller boxes on three layers stand on
 * cover, water and void, with neighbouring cells merged.
 */
#include "match/arena/floating_island.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/fields.h"

namespace Zorvane {
namespace {

const ComponentType<FloatingIsland> componentType;

// Taller than it looks, so that no flung item comes to rest on top of a wall.
constexpr float kBarrierHeight = 6;

}  // namespace

void FloatingIsland::Describe(Fields& fields) {
    fields.Body(map);
    fields.Required("theme", theme);
}

void FloatingIsland::OnCreate() {
    const std::vector<Cell> cells = map.Cells();
    // No centre is farther out than the first border cell's, as size / 2 rounds down. The extra
    // cell size exceeds a cell's half diagonal of about 1.41, so the sphere spans the whole
    // border.
    radius = glm::length(map.CenterOf(cells.front())) + ArenaMap::kCellSize;
    addBox("Ground", cells.front(), cells.back(), -1, 0);
    fillWithBoxes("Obstacles", [&](Cell cell) { return map.IsCover(cell); });
    // Bridges are left out, so this layer stays open where one crosses.
    fillWithBoxes("River", [&](Cell cell) { return map.At(cell) == ArenaMap::kWater; });
    fillWithBoxes("PlayerObstacles", [&](Cell cell) { return map.IsVoid(cell); });
}

// Each box grows along its row as far as it can, and then row by row.
void FloatingIsland::fillWithBoxes(std::string_view layer, const std::function<bool(Cell)>& isSolid) {
    std::vector<Cell> open = map.Cells();
    std::erase_if(open, std::not_fn(isSolid));
    // Removes a run only if all of its cells are still open; a partial row is left for a later
    // box.
    const auto take = [&](Cell from, int lastColumn) {
        const auto inRun = [&](Cell cell) { return cell.y == from.y && cell.x >= from.x && cell.x <= lastColumn; };
        return std::ranges::count_if(open, inRun) == lastColumn - from.x + 1 && std::erase_if(open, inRun) > 0;
    };
    while (!open.empty()) {
        const Cell first = open.front();
        // Starting one short makes the first take claim this cell itself, so each pass removes
        // something and the loop ends.
        Cell last = first - Cell(1, 0);
        while (take(last + Cell(1, 0), last.x + 1)) ++last.x;
        while (take({first.x, last.y + 1}, last.x)) ++last.y;
        addBox(layer, first, last, -1, kBarrierHeight);
    }
}

void FloatingIsland::addBox(std::string_view layer, Cell first, Cell last, float bottom, float top) {
    const Vec3 half = Vec3(1, 0, 1) * (ArenaMap::kCellSize / 2);
    // A lone cover cell at the origin gets position (0, 2.5, 0) and scale (2, 7, 2).
    const Vec3 min = map.CenterOf(first) - half + kUp * bottom, max = map.CenterOf(last) + half + kUp * top;
    Node* box = Node::Create(std::string(layer), node);
    box->layer = Layer::Named(layer);
    box->SetLocalPosition((min + max) / 2.0f);
    box->SetLocalScale(max - min);
    box->AddComponent<BoxCollider>();
}

Sphere FloatingIsland::Bounds() const { return {node->Position(), radius}; }

void FloatingIsland::Draw(DrawList& list) const {
    // The position is read once, so scenery does not follow a node that moves later.
    if (!scenery) scenery.emplace(map, *theme, node->Position());
    scenery->Draw(list);
}

}  // namespace Zorvane
