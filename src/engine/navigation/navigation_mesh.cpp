/*
 * Bakes fixed colliders into a Detour mesh when the first query asks for it. The walkable
 * colliders are sampled into a grid of heights, whose edges are pulled in by the agent's radius;
 * cells where the agent would overlap an obstacle are then cleared, and the rest is traced into
 * polygons. The result stays with its component, so colliders that change later do not alter it.
 * Queries go to the component enabled last.
 */
#include "engine/navigation/navigation_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "engine/system/log.h"

namespace Zorvane {
namespace {

// Powers of two, so that level ground and walls on whole coordinates fall exactly on the grid.
constexpr float kCellSize = 0.25f;
constexpr float kCellHeight = 1.0f / 64;
constexpr float kAgentHeight = 2;
constexpr float kAgentClimb = 0.25f;
// 2 units at 64 cells a unit are 128 cells, and the climb of 0.25 is 16; both come out whole.
constexpr int kHeightInCells = kAgentHeight / kCellHeight;
constexpr int kClimbInCells = kAgentClimb / kCellHeight;
// In cells of the grid, each a sixteenth of a square unit: islands below half a square unit are
// dropped, and regions below 25 are merged into neighbours where possible.
constexpr int kSmallestRegion = 8;
constexpr int kMergedRegion = 400;
constexpr float kOutlineError = 0.9f;  // in cells
constexpr int kLongestEdge = 32;       // in cells; long thin polygons mislead the path search
// A search that needs more nodes than this ends with a partial path.
constexpr int kSearchNodes = 2048;

const ComponentType<NavigationMesh> componentType;

Ref<NavigationMesh> current;

// Makes a deleter of one of Recast's free functions, so that its objects are released on each way
// out.
template <auto Free>
struct Freer {
    void operator()(auto* pointer) const { Free(pointer); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freer<Free>>;

std::vector<const Collider*> FixedCollidersOn(LayerMask layers) {
    std::vector<const Collider*> found;
    for (const Collider* collider : Collider::AllRunning()) {
        // Triggers stop nobody, and a collider with a body may move after the baking.
        if (layers.Contains(collider->node->layer) && !collider->IsTrigger() && !collider->Body()) {
            found.push_back(collider);
        }
    }
    return found;
}

// Recast's steps, from colliders to polygons.
class Baker {
public:
    // The list must not be empty, since the area starts from its first collider.
    explicit Baker(const std::vector<const Collider*>& grounds) : area(grounds.front()->WorldBounds()) {
        for (const Collider* ground : grounds) {
            area = {glm::min(area.min, ground->WorldBounds().min), glm::max(area.max, ground->WorldBounds().max)};
        }
        // Rounded outwards to whole coordinates, so that cell borders lie on multiples of the cell
        // size.
        area = {glm::floor(area.min), glm::ceil(area.max)};
        // Here cells.y counts along z: an area of 10 by 6 units has 40 by 24 cells.
        rcCalcGridSize(&area.min.x, &area.max.x, kCellSize, &cells.x, &cells.y);
    }

    bool LayGround(const std::vector<const Collider*>& grounds, float agentRadius) {
        rcHeightfield field;
        if (!rcCreateHeightfield(&context, field, cells.x, cells.y, &area.min.x, &area.max.x, kCellSize, kCellHeight)) {
            return false;
        }
        for (const Collider* ground : grounds) {
            const Volume volume = ground->WorldVolume();
            // The margin starts the sweep just above the collider's top and ends it just below the
            // bottom.
            const Extent bounds = ground->WorldBounds().Grown(kCellHeight);
            const Vec3 drop = kUp * (bounds.min.y - bounds.max.y);
            ForEachCellIn(bounds, [&](int x, int z, Vec3 center) {
                const auto impact = Sweep({.center = center + kUp * bounds.max.y}, drop, volume);
                if (!impact) return;
                // In cells above the bottom of the area: a hit 1 unit up gives 64. The lower limit
                // of 1 keeps ground at the very bottom from becoming an empty span.
                const int top =
                    glm::clamp(RoundToInt((impact->gap.point.y - area.min.y) / kCellHeight), 1, RC_SPAN_MAX_HEIGHT);
                // Spans all start at the bottom, so they merge where grounds overlap, and only the
                // highest surface of a cell can be stood on.
                rcAddSpan(&context, field, x, z, 0, top, RC_WALKABLE_AREA, kClimbInCells);
            });
        }
        // Erosion works in whole cells: a radius of 0.5 takes 2 cells from each edge, including
        // steps higher than the climb.
        return rcBuildCompactHeightfield(&context, kHeightInCells, kClimbInCells, field, *floor) &&
               rcErodeWalkableArea(&context, RoundToInt(agentRadius / kCellSize), *floor);
    }

    // Trying the agent in each cell keeps its distance at corners too, where erosion would cut them.
    void CutOut(const Collider& obstacle, float agentRadius) {
        // Built with its feet at the origin, so that moving it by a cell's centre stands it on
        // that cell.
        const Volume agent{
            .center = kUp * (kAgentHeight / 2), .halfSize = kUp * (kAgentHeight / 2), .radius = agentRadius};
        const Volume volume = obstacle.WorldVolume();
        ForEachCellIn(obstacle.WorldBounds().Grown(agentRadius), [&](int x, int z, Vec3 center) {
            // Needs the floor that LayGround made, and must come before TracePolygons, which reads
            // the areas. A cell points to its run of spans, and a span's height counts from the
            // bottom of the area.
            const rcCompactCell& cell = floor->cells[x + z * cells.x];
            for (int i = cell.index; i < cell.index + cell.count; ++i) {
                center.y = area.min.y + floor->spans[i].y * kCellHeight;
                // An agent that just touches the obstacle may stay; only an overlap clears the
                // span.
                if (GapBetween(agent.Moved(center), volume).distance < 0) floor->areas[i] = RC_NULL_AREA;
            }
        });
    }

    // Watershed regions cost a few milliseconds more than monotone ones, and halve the detours in paths.
    bool TracePolygons(rcPolyMesh& polygons) {
        const Owned<rcContourSet, rcFreeContourSet> outlines(rcAllocContourSet());
        // Each step reads what the one before it stored, and the first failure ends the chain.
        return rcBuildDistanceField(&context, *floor) &&
               rcBuildRegions(&context, *floor, 0, kSmallestRegion, kMergedRegion) &&
               rcBuildContours(&context, *floor, kOutlineError, kLongestEdge, *outlines) &&
               rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, polygons);
    }

private:
    void ForEachCellIn(const Extent& bounds, auto visit) const {
        const auto cellAt = [&](Vec3 point) {
            const Vec3 cell = (point - area.min) / kCellSize;
            // Bounds that stick out of the area are pulled to its border cells, so visitors must
            // test for themselves whether a cell is really met.
            return glm::clamp(glm::ivec2(TruncateToInt(cell.x), TruncateToInt(cell.z)), glm::ivec2(0), cells - 1);
        };
        const glm::ivec2 first = cellAt(bounds.min), last = cellAt(bounds.max);
        for (int z = first.y; z <= last.y; ++z) {
            for (int x = first.x; x <= last.x; ++x) {
                // The middle of the cell, with the height left at 0 for the visitor: cell 3 of an
                // area that begins at 10 gives 10.875.
                visit(x, z, Vec3(area.min.x + (x + 0.5f) * kCellSize, 0, area.min.z + (z + 0.5f) * kCellSize));
            }
        }
    }

    // False switches off Recast's logging and timers.
    rcContext context{false};
    Extent area;
    glm::ivec2 cells;
    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> floor{rcAllocCompactHeightfield()};
};

bool HandToDetour(rcPolyMesh& polygons, float agentRadius, dtNavMesh& mesh) {
    // Recast leaves the flags at 0, and a query's filter would then refuse each polygon.
    std::fill_n(polygons.flags, polygons.npolys, 1);
    dtNavMeshCreateParams params{.verts = polygons.verts,
                                 .vertCount = polygons.nverts,
                                 .polys = polygons.polys,
                                 .polyFlags = polygons.flags,
                                 .polyAreas = polygons.areas,
                                 .polyCount = polygons.npolys,
                                 .nvp = polygons.nvp,
                                 .walkableHeight = kAgentHeight,
                                 .walkableRadius = agentRadius,
                                 .walkableClimb = kAgentClimb,
                                 .cs = kCellSize,
                                 .ch = kCellHeight,
                                 .buildBvTree = true};
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    unsigned char* data = nullptr;
    int size = 0;
    // Creating the data fails when there are no polygons, as when obstacles cover all the ground.
    // The flag makes the mesh the owner of the data.
    return dtCreateNavMeshData(&params, &data, &size) && dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA));
}

}  // namespace

// The query keeps a pointer to the mesh, so the two live together on the heap and never move; the
// mesh is declared first and so outlives the query.
struct NavigationMesh::Baked {
    dtNavMesh mesh;
    dtNavMeshQuery query;
    bool usable = false;
};

// Defined here because the unique_ptr needs the complete Baked.
NavigationMesh::NavigationMesh() = default;
NavigationMesh::~NavigationMesh() = default;

void NavigationMesh::Describe(Fields& fields) {
    fields.Optional("walkable", walkable);
    fields.Optional("blocking", blocking);
    fields.Optional("agentRadius", agentRadius);
}

void NavigationMesh::OnEnable() { current = this; }

const dtNavMeshQuery* NavigationMesh::CurrentQuery() {
    if (!current || !current->IsRunning()) return nullptr;
    if (!current->baked) {
        // A failed result is kept too, so the baking is not repeated and the error is logged once.
        current->baked = current->Bake();
        if (!current->baked->usable) Log::Error("The navigation mesh found no ground to stand on");
    }
    return current->baked->usable ? &current->baked->query : nullptr;
}

std::unique_ptr<NavigationMesh::Baked> NavigationMesh::Bake() const {
    auto result = std::make_unique<Baked>();
    const std::vector<const Collider*> grounds = FixedCollidersOn(walkable);
    // The early returns hand back a result that is still marked unusable.
    if (grounds.empty()) return result;

    Baker baker(grounds);
    if (!baker.LayGround(grounds, agentRadius)) return result;
    for (const Collider* obstacle : FixedCollidersOn(blocking)) baker.CutOut(*obstacle, agentRadius);

    const Owned<rcPolyMesh, rcFreePolyMesh> polygons(rcAllocPolyMesh());
    result->usable = baker.TracePolygons(*polygons) && HandToDetour(*polygons, agentRadius, result->mesh) &&
                     dtStatusSucceed(result->query.init(&result->mesh, kSearchNodes));
    return result;
}

}  // namespace Zorvane
