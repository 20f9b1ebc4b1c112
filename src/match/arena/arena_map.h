#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace Zorvane {

using Cell = glm::ivec2;  // column and row; rows run along z

// An island drawn in text: one sign for each cell, with a blank between neighbours and north at the top.
class ArenaMap {
public:
    static constexpr float kCellSize = 2;

    static constexpr char kVoid = ' ', kFloor = '.', kPaving = ':', kWater = '~', kBridge = '=', kTrap = '^';
    static constexpr char kWall = '#', kTree = 'T', kBoulder = 'o';
    static constexpr char kSpawn = 'S', kStand = 'P', kRingCenter = 'C';
    static constexpr std::string_view kTutorialPoints = "123456789";

    // Void outside the map.
    char At(Cell cell) const;
    bool IsVoid(Cell cell) const { return At(cell) == kVoid; }
    bool IsWet(Cell cell) const { return At(cell) == kWater || At(cell) == kBridge; }
    bool IsLand(Cell cell) const { return !IsVoid(cell) && !IsWet(cell); }
    bool IsCover(Cell cell) const { return At(cell) == kWall || At(cell) == kTree || At(cell) == kBoulder; }
    bool IsWalkable(Cell cell) const { return At(cell) == kBridge || (IsLand(cell) && !IsCover(cell)); }
    // Stands are always paved; other marks are where the paving runs through them.
    bool IsPaved(Cell cell) const;

    // The middle cell lies at the origin, so that every centre is on even coordinates, as pellets are.
    Vec3 CenterOf(Cell cell) const;
    Cell CellAt(Vec3 point) const;

    // Row by row, with a border of void one cell wide.
    std::vector<Cell> Cells() const;
    std::vector<Cell> CellsOf(char sign) const;

    friend void Parse(std::string_view text, ArenaMap& map);

private:
    std::vector<std::string> rows;
    Cell size{0};
};

}  // namespace Zorvane
