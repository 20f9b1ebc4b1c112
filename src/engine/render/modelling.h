#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh.h"

// The geometry behind forms. All of it has smooth normals, with a crease wherever one call ends and another begins.
namespace Zorvane::Modelling {

// These three fill the unit cube.
Mesh Ball(int sides);
Mesh Capsule(int sides);
Mesh RoundBox(float radius, int cornerSteps);

// Turns points of radius and height about the y axis; the outside is on the right of the line. Less than a whole turn
// leaves the gap at the front.
void AddLathe(Mesh& mesh, std::span<const Vec2> profile, int sides, float degrees);
// Follows points of x, y and radius.
void AddTube(Mesh& mesh, std::span<const Vec3> path, int sides);
// Gives a depth of 1 to an outline whose runs go counter-clockwise in x and y. The faces are set in by `bevel`.
void AddExtrusion(Mesh& mesh, const std::vector<std::vector<Vec2>>& runs, float bevel);

Mesh Faceted(const Mesh& mesh);

// A smooth line through the points, each span cut into `steps`. It is closed when it ends where it began.
template <class Point>
std::vector<Point> Spline(const std::vector<Point>& points, int steps) {
    if (points.size() < 3) return points;
    const size_t last = points.size() - 1;
    const auto slope = [&](size_t i) {
        if (i != 0 && i != last) return (points[i + 1] - points[i - 1]) * 0.5f;
        if (points[0] == points[last]) return (points[1] - points[last - 1]) * 0.5f;
        return i == 0 ? points[1] - points[0] : points[last] - points[last - 1];
    };
    std::vector<Point> line;
    for (size_t i = 0; i < last; ++i) {
        const Point span = points[i + 1] - points[i];
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            const Point bend = (slope(i) - span) * (1 - t) - (slope(i + 1) - span) * t;
            line.push_back(points[i] + span * t + bend * t * (1 - t));
        }
    }
    line.push_back(points[last]);
    return line;
}

}  // namespace Zorvane::Modelling
