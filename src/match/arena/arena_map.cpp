/*
 * Parses an island drawn in text into rows of signs and answers questions about its cells. Parse
 * stores the lines in reverse, so row 0 is the southernmost, and pads them to one width, which
 * lets At check a cell against size alone.
 */
#include "match/arena/arena_map.h"

#include <algorithm>

#include "engine/base/parse.h"

namespace Zorvane {
namespace {

constexpr std::string_view kSigns = " .:~=^#ToSPC123456789";
constexpr Cell kSides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// Even columns hold signs and odd ones must be blank, so "S . #" becomes "S.#".
std::string ReadRow(std::string_view line) {
    std::string row;
    for (size_t i = 0; i < line.size(); ++i) {
        const bool fits = i % 2 == 0 ? kSigns.find(line[i]) != std::string_view::npos : line[i] == ' ';
        if (!fits) ThrowExpected(fmt::format("signs out of \"{}\" in every other column", kSigns), line);
        if (i % 2 == 0) row += line[i];
    }
    return row;
}

}  // namespace

void Parse(std::string_view text, ArenaMap& map) {
    std::vector<std::string_view> lines = Split(text, '\n');
    // Blank lines vanish, so a row of nothing but void cannot be drawn.
    std::erase_if(lines, [](std::string_view line) { return Trim(line).empty(); });
    if (lines.empty()) ThrowExpected("a map", text);

    size_t indent = std::string_view::npos;
    // The smallest indent is cut from each line. A row indented two further starts with one void
    // cell; an odd difference puts a sign in a blank's column and throws.
    for (std::string_view line : lines) indent = std::min(indent, line.find_first_not_of(' '));

    map = {};
    for (std::string_view line : lines) map.rows.insert(map.rows.begin(), ReadRow(line.substr(indent)));
    map.size = {std::ranges::max(map.rows, {}, &std::string::size).size(), map.rows.size()};
    for (std::string& row : map.rows) row.resize(map.size.x, ArenaMap::kVoid);
}

char ArenaMap::At(Cell cell) const {
    const bool inside = cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y;
    return inside ? rows[cell.y][cell.x] : kVoid;
}

bool ArenaMap::IsPaved(Cell cell) const {
    if (At(cell) == kPaving || At(cell) == kStand) return true;
    if (At(cell) == kFloor || !IsLand(cell)) return false;
    // A spawn between two paving signs is paved, one at the end of a path is not.
    const auto leadsOn = [&](Cell side) {
        const char sign = At(cell + side);
        return sign == kPaving || sign == kStand || sign == kRingCenter;
    };
    return std::ranges::count_if(kSides, leadsOn) >= 2;
}

Vec3 ArenaMap::CenterOf(Cell cell) const {
    // Halves are whole numbers: in a map 5 wide, column 0 lies at x = (0 - 2) * 2 = -4, and CellAt
    // turns -4 back into column 0.
    const Cell fromMiddle = cell - size / 2;
    return Vec3(fromMiddle.x, 0, fromMiddle.y) * kCellSize;
}

Cell ArenaMap::CellAt(Vec3 point) const {
    return Cell(RoundToInt(point.x / kCellSize), RoundToInt(point.z / kCellSize)) + size / 2;
}

std::vector<Cell> ArenaMap::Cells() const {
    std::vector<Cell> cells;
    for (int row = -1; row <= size.y; ++row) {
        for (int column = -1; column <= size.x; ++column) cells.emplace_back(column, row);
    }
    return cells;
}

std::vector<Cell> ArenaMap::CellsOf(char sign) const {
    std::vector<Cell> cells = Cells();
    std::erase_if(cells, [&](Cell cell) { return At(cell) != sign; });
    return cells;
}

}  // namespace Zorvane
