/*
 * Cuts each cell of the map into four quarters, each of which adds its own filled patches and
 * border edges to one shared Outline. A quarter decides by asking the predicate about its cell and
 * the three others at its outer corner, never by looking at what other quarters have added.
 * Neighbouring pieces join up because they are worked out from the same cells, so the predicate
 * must give steady answers during a trace.
 */
#include "match/arena/outline.h"

#include <algorithm>

namespace Zorvane {
namespace {

// A lone cell becomes 4 quarters of 4 steps: 16 triangles and 16 edges.
constexpr int kArcSteps = 4;
constexpr float kRadius = ArenaMap::kCellSize / 2;
constexpr Cell kQuarters[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};

// A quarter of a cell. Its shape depends only on the three other cells that meet at its outer corner.
class Quarter {
public:
    Quarter(Outline& outline, Vec3 center, Cell cell, Cell towards)
        : outline(outline),
          center(center),
          x(kRight * static_cast<float>(towards.x)),
          z(kForward * static_cast<float>(towards.y)),
          cell(cell),
          besideX(cell + Cell(towards.x, 0)),
          besideZ(cell + Cell(0, towards.y)),
          across(cell + towards) {}

    void Trace(const std::function<bool(Cell)>& contains) {
        const bool hasX = contains(besideX), hasZ = contains(besideZ), hasAcross = contains(across);
        if (!contains(cell)) {
            // An empty cell gets a fillet where the other three cells are all filled. Its patch is
            // recorded under this empty cell, but its edge has `across` as the inside.
            if (hasX && hasZ && hasAcross) AddArc(At(x + z), -1, across, cell);
        } else if (!hasX && !hasZ) {
            // `across` makes no difference here, so two cells that touch only at a corner stay
            // separate round shapes.
            AddArc(center, 1, cell, besideZ);
        } else {
            AddPatch({center, At(z), At(x + z), At(x)});
            // If `across` is filled, the matching quarter of `besideX` draws a fillet here, and a
            // straight edge would cut through the inside.
            if (!hasX && !hasAcross) AddEdge({{At(x), At(x + z)}, {x, x}, cell, besideX});
            if (!hasZ && !hasAcross) AddEdge({{At(z), At(x + z)}, {z, z}, cell, besideZ});
        }
    }

private:
    Vec3 At(Vec3 direction) const { return center + direction * kRadius; }

    // A quarter circle about the cell's centre, filled towards `hub`; `bulge` is 1 if the outside is away from the
    // centre.
    void AddArc(Vec3 hub, float bulge, Cell within, Cell beyond) {
        const auto spoke = [&](int step) {
            const float angle = kPi / 2 * static_cast<float>(step) / kArcSteps;
            // The last spoke is z itself, because the cosine of a float quarter turn is not
            // exactly 0 and the arc must meet its neighbour without a gap.
            return step == kArcSteps ? z : x * std::cos(angle) + z * std::sin(angle);
        };
        for (int step = 0; step < kArcSteps; ++step) {
            const Vec3 from = spoke(step), to = spoke(step + 1);
            AddPatch({hub, At(from), At(to), At(to)});
            AddEdge({{At(from), At(to)}, {from * bulge, to * bulge}, within, beyond});
        }
    }

    void AddPatch(std::array<Vec3, 4> corners) {
        // Two of the four quarters are mirrored, which turns the same order of corners the other
        // way round.
        if (glm::cross(corners[2] - corners[0], corners[3] - corners[1]).y < 0) std::ranges::reverse(corners);
        outline.patches.push_back({corners, cell});
    }

    void AddEdge(Outline::Edge edge) {
        if (glm::cross(edge.ends[1] - edge.ends[0], edge.outwards[0]).y < 0) {
            // Both arrays turn together, so that each outward direction stays with its end.
            std::ranges::reverse(edge.ends);
            std::ranges::reverse(edge.outwards);
        }
        outline.edges.push_back(edge);
    }

    Outline& outline;
    Vec3 center, x, z;
    Cell cell, besideX, besideZ, across;
};

}  // namespace

Outline Outline::Trace(const ArenaMap& map, const std::function<bool(Cell)>& contains) {
    Outline outline;
    for (const Cell& cell : map.Cells()) {
        for (const Cell& towards : kQuarters) Quarter(outline, map.CenterOf(cell), cell, towards).Trace(contains);
    }
    return outline;
}

}  // namespace Zorvane
