/*
 * Answers position and path queries on the current baked mesh. Both ends of a path are first moved
 * onto the mesh; a straight line is tried next, and only then a search for a corridor of polygons,
 * which is pulled tight into corners.
 */
#include "engine/navigation/navigation.h"

#include <array>

#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/navigation/navigation_mesh.h"

namespace Zorvane::Navigation {
namespace {

// Lets a point on the mesh pass even with a distance of 0.
constexpr float kRoundingError = 1e-3f;
// Whoever leans on a wall stands a little off the mesh.
constexpr float kNearby = 2;
constexpr float kAnywhere = 1000;
constexpr int kMaxPolygons = 512;
constexpr int kMaxCorners = 100;

// A default filter accepts each polygon that has at least one flag set, which the baking sees to.
const dtQueryFilter everywhere;

struct Place {
    dtPolyRef polygon = 0;
    Vec3 point;
};

std::optional<Place> Nearest(const dtNavMeshQuery& query, Vec3 point, float maxDistance) {
    const Vec3 reach(maxDistance + kRoundingError);
    Place place;
    query.findNearestPoly(&point.x, &reach.x, &everywhere, &place.polygon, &place.point.x);
    // The search covers a box, whose corners reach too far: with a distance of 2, a point 1.9 away
    // along both x and z is in the box but 2.7 away.
    if (place.polygon == 0 || glm::distance(point, place.point) > reach.x) return std::nullopt;
    return place;
}

bool IsInSight(const dtNavMeshQuery& query, dtPolyRef polygon, Vec3 from, Vec3 to) {
    dtRaycastHit hit{};
    // Detour sets t to a huge value when the ray meets no wall, and to a fraction of the way when
    // it does.
    return dtStatusSucceed(query.raycast(polygon, &from.x, &to.x, &everywhere, 0, &hit)) && hit.t >= 1;
}

}  // namespace

std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance) {
    const dtNavMeshQuery* query = NavigationMesh::CurrentQuery();
    const auto place = query ? Nearest(*query, point, maxDistance) : std::nullopt;
    return place ? std::optional(place->point) : std::nullopt;
}

PathResult FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) {
    corners.clear();
    const dtNavMeshQuery* query = NavigationMesh::CurrentQuery();
    if (!query) return PathResult::None;
    const auto start = Nearest(*query, from, kNearby);
    const auto nearGoal = Nearest(*query, to, kNearby);
    // A goal far from the mesh still gives a path, but a partial one.
    auto goal = nearGoal ? nearGoal : Nearest(*query, to, kAnywhere);
    if (!start || !goal) return PathResult::None;

    // The search goes by the polygons' edges, and may bend a path that could be straight.
    if (IsInSight(*query, start->polygon, start->point, goal->point)) {
        corners = {start->point, goal->point};
        return nearGoal ? PathResult::Complete : PathResult::Partial;
    }

    std::array<dtPolyRef, kMaxPolygons> corridor;
    int length = 0;
    query->findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x, &everywhere, corridor.data(),
                    &length, kMaxPolygons);
    if (length == 0) return PathResult::None;
    // When the goal cannot be reached, Detour's corridor leads to the polygon nearest to it, and
    // the path then ends at that polygon's closest point.
    const bool arrives = corridor[length - 1] == goal->polygon;
    if (!arrives) query->closestPointOnPoly(corridor[length - 1], &to.x, &goal->point.x, nullptr);

    // Detour writes the corners straight into the vector, which therefore needs its full size
    // first and is cut to the count afterwards.
    corners.resize(kMaxCorners);
    int count = 0;
    const dtStatus status = query->findStraightPath(&start->point.x, &goal->point.x, corridor.data(), length,
                                                    &corners[0].x, nullptr, nullptr, &count, kMaxCorners);
    corners.resize(count);
    if (count == 0) return PathResult::None;
    // A path with more corners than fit is cut short, so it is partial too.
    const bool whole = arrives && nearGoal && !dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
    return whole ? PathResult::Complete : PathResult::Partial;
}

}  // namespace Zorvane::Navigation
