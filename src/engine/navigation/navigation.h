#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"

// Queries on the mesh that the scene's NavigationMesh component bakes from the colliders. Without one, all fail.
namespace Zorvane::Navigation {

// The nearest point of the mesh, if it is within that distance. On level ground the mesh lies exactly on the ground.
std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);

enum class PathResult { None, Partial, Complete };

// The corners from start to end, both included. A partial path ends as near to the goal as the mesh allows.
PathResult FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners);

}  // namespace Zorvane::Navigation
