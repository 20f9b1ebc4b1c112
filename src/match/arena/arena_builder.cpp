/*
 * Reads the map of the FloatingIsland on the same node once, when created, and turns its signs
 * into child nodes, corner positions and template instances. Everything is placed through
 * ArenaMap::CenterOf, so points, traps and stands share one grid.
 */
#include "match/arena/arena_builder.h"

#include "engine/scene/fields.h"
#include "match/arena/floating_island.h"

namespace Zorvane {
namespace {

const ComponentType<ArenaBuilder> componentType;

constexpr int kCellsBetweenWayPoints = 2;

}  // namespace

void ArenaBuilder::Describe(Fields& fields) {
    fields.Required("spawnPoints", spawnPoints);
    fields.Required("tutorialPoints", tutorialPoints);
    fields.Required("wayPoints", wayPoints);
    fields.Required("ringCenters", ringCenters);
    fields.Required("leftBottom", leftBottom);
    fields.Required("rightTop", rightTop);
    fields.Required("trap", trap);
    fields.Required("stand", stand);
}

void ArenaBuilder::OnCreate() {
    const ArenaMap& map = node->Get<FloatingIsland>()->Map();
    markPoints(map);
    placeCorners(map);
    for (const Cell& cell : map.CellsOf(ArenaMap::kTrap)) trap.Instantiate(map.CenterOf(cell), kNoRotation);
    for (const Cell& cell : map.CellsOf(ArenaMap::kStand)) stand.Instantiate(map.CenterOf(cell), kNoRotation);
}

void ArenaBuilder::markPoints(const ArenaMap& map) const {
    const auto mark = [&](Node* group, Cell cell) { Node::Create("point", group)->SetPosition(map.CenterOf(cell)); };
    for (const Cell& cell : map.CellsOf(ArenaMap::kSpawn)) mark(spawnPoints, cell);
    for (const Cell& cell : map.CellsOf(ArenaMap::kRingCenter)) mark(ringCenters, cell);
    // Going digit by digit puts the children of tutorialPoints in the order of their numbers,
    // wherever they lie on the map.
    for (const char digit : ArenaMap::kTutorialPoints) {
        for (const Cell& cell : map.CellsOf(digit)) mark(tutorialPoints, cell);
    }
    for (const Cell& cell : map.Cells()) {
        // Column and row must both be even: (2, 4) is marked, (2, 3) is not.
        const bool onLattice = cell % kCellsBetweenWayPoints == Cell(0);
        if (onLattice && map.IsWalkable(cell) && map.At(cell) != ArenaMap::kTrap) mark(wayPoints, cell);
    }
}

void ArenaBuilder::placeCorners(const ArenaMap& map) const {
    const std::vector<Cell> withBorder = map.Cells();
    // Cells() runs from (-1, -1) to size, so one step inwards on both axes gives the first and
    // last cells of the map proper.
    leftBottom->SetPosition(map.CenterOf(withBorder.front() + 1));
    rightTop->SetPosition(map.CenterOf(withBorder.back() - 1));
}

}  // namespace Zorvane
