/*
 * Builds meshes as bent grids: a callback gives the vertex for a row and column, and AddGrid joins
 * neighbours into triangles. Rows run along a profile, a path or from pole to pole, and columns
 * run around or along an outline. Vertices are shared only within one AddGrid call, so normals are
 * smooth inside a call and break between calls. The Add functions append to the mesh they are
 * given, and indices count from the vertices already there. Flat faces come from FillPolygon,
 * which cuts up a polygon, or from Faceted, which splits up shared corners.
 */
#include "engine/render/modelling.h"

#include <algorithm>
#include <numeric>

namespace Zorvane::Modelling {
namespace {

uint32_t NextIndex(const Mesh& mesh) { return static_cast<uint32_t>(mesh.vertices.size()); }

// Adds the vertex of every row and column, and two triangles for every cell between them.
template <class VertexAt>
void AddGrid(Mesh& mesh, size_t rows, size_t columns, VertexAt vertexAt) {
    const auto width = static_cast<uint32_t>(columns);
    for (size_t row = 0; row < rows; ++row) {
        for (size_t column = 0; column < columns; ++column) {
            const uint32_t index = NextIndex(mesh);
            mesh.vertices.push_back(vertexAt(row, column));
            // The first row and column have no cell behind them. In an empty mesh with 3 columns,
            // the vertex at row 1, column 1 has index 4 and closes its cell with the triangles 0,
            // 1, 4 and 0, 4, 3.
            if (row == 0 || column == 0) continue;
            mesh.AddTriangle(index - width - 1, index - width, index);
            mesh.AddTriangle(index - width - 1, index, index - 1);
        }
    }
}

Vec3 Heading(float degrees) { return {std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees))}; }

// `elevation` is in quarter turns above the equator.
Vec3 OnUnitSphere(float elevation, float degrees) {
    return Heading(degrees) * std::cos(elevation * kPi / 2) + kUp * std::sin(elevation * kPi / 2);
}

// The mean direction of the two spans that meet at a point.
template <class Point>
Point TangentAt(std::span<const Point> line, size_t i) {
    const size_t last = line.size() - 1;
    // A closed line repeats its first point at the end, so the neighbour beyond either end is one
    // step further in. At an open end the point is its own neighbour, and Normalized is handed a
    // zero vector for that span.
    const bool closed = line.front() == line.back();
    const Point before = line[i > 0 ? i - 1 : closed ? last - 1 : 0];
    const Point after = line[i < last ? i + 1 : closed ? 1 : last];
    return Normalized(Normalized(line[i] - before) + Normalized(after - line[i]));
}

Vec2 RightOf(Vec2 direction) { return {direction.y, -direction.x}; }

// Twice the signed area of the triangle, positive when it goes counter-clockwise: (0,0), (1,0),
// (0,1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return glm::dot(RightOf(c - a), b - a); }

// Cuts off one ear after another.
void FillPolygon(Mesh& mesh, std::span<const Vec2> polygon, uint32_t firstVertex) {
    std::vector<uint32_t> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    // A corner is an ear if it does not bend inwards and no other remaining point lies in or on
    // its triangle. A whole round of misses ends the loop, so a polygon that crosses itself cannot
    // hang it. After a cut the following corner slides into place i and is passed over, which
    // keeps successive ears from fanning out of one point.
    for (size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size(); i = (i + 1) % left.size()) {
        const uint32_t a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
        const auto isInside = [&](uint32_t p) {
            return p != a && p != b && p != c && Turn(polygon[a], polygon[b], polygon[p]) >= 0 &&
                   Turn(polygon[b], polygon[c], polygon[p]) >= 0 && Turn(polygon[c], polygon[a], polygon[p]) >= 0;
        };
        if (Turn(polygon[a], polygon[b], polygon[c]) < 0 || std::ranges::any_of(left, isInside)) {
            ++misses;
            continue;
        }
        mesh.AddTriangle(firstVertex + a, firstVertex + b, firstVertex + c);
        left.erase(left.begin() + static_cast<ptrdiff_t>(i));
        misses = 0;
    }
}

}  // namespace

Mesh Ball(int sides) {
    Mesh mesh;
    const int bands = sides / 2;
    // One column more than there are sides: the last repeats the first, at 360 degrees, to close
    // the seam. With 8 sides, the 5 rows lie at elevations -1, -0.5, 0, 0.5 and 1.
    AddGrid(mesh, bands + 1, sides + 1, [&](size_t row, size_t column) {
        const Vec3 normal = OnUnitSphere(2.0f * row / bands - 1, 360.0f * column / sides);
        return Mesh::Vertex{normal * 0.5f, normal};
    });
    return mesh;
}

Mesh Capsule(int sides) {
    Mesh mesh;
    const size_t bands = std::max(2, sides / 4);
    AddGrid(mesh, 2 * bands + 2, sides + 1, [&](size_t row, size_t column) {
        // The equator gets two rows, one for each half. With 8 sides the elevations are -1, -0.5,
        // 0, 0, 0.5, 1.
        const bool top = row > bands;
        const Vec3 normal = OnUnitSphere(static_cast<float>(row - top) / bands - 1, 360.0f * column / sides);
        // The third value is the offset from the pole of the same half, so the position is that
        // pole plus the offset.
        return Mesh::Vertex{normal * 0.5f, normal, (normal - (top ? kUp : -kUp)) * 0.5f};
    });
    return mesh;
}

// A ball whose eight corners are pulled apart; without a radius, six flat faces.
Mesh RoundBox(float radius, int cornerSteps) {
    Mesh mesh;
    const size_t perCorner = cornerSteps + 1;
    const size_t columns = 4 * perCorner;
    const auto fraction = [&](size_t i) { return cornerSteps > 0 ? float(i % perCorner) / cornerSteps : 0.5f; };
    // The first and last rows close the bottom and the top.
    AddGrid(mesh, 2 * perCorner + 2, columns + 1, [&](size_t row, size_t column) {
        // The clamp lets the end rows borrow the band beside them. They then differ from band + 1
        // and collapse into the middle of the bottom or top face.
        const size_t band = std::clamp<size_t>(row, 1, 2 * perCorner) - 1;
        const float up = band < perCorner ? -1 : 1;
        const float quadrant = static_cast<float>(column / perCorner);
        const Vec3 normal = OnUnitSphere(fraction(band) + std::min(up, 0.0f), 90 * (quadrant + fraction(column)));
        if (row != band + 1) return Mesh::Vertex{kUp * up * 0.5f, kUp * up};
        const Vec3 corner = glm::sign(Heading(90 * quadrant + 45)) + kUp * up;
        // The way from the sharp corner to the rounded surface. At radius 0.5 it cancels the
        // corner and leaves normal * 0.5, a ball; at 0 the corner stays.
        const Vec3 trim = (normal - corner) * radius;
        return Mesh::Vertex{corner * 0.5f + trim, normal, trim};
    });
    return radius > 0 ? mesh : Faceted(mesh);
}

void AddLathe(Mesh& mesh, std::span<const Vec2> profile, int sides, float degrees) {
    AddGrid(mesh, profile.size(), sides + 1, [&](size_t row, size_t column) {
        // Centred on heading 180, so 270 degrees sweep from 45 to 315 and leave the gap around
        // heading 0.
        const Vec3 outward = Heading(180 + degrees * (static_cast<float>(column) / sides - 0.5f));
        Vec2 normal = RightOf(TangentAt(profile, row));
        // On the axis the columns meet in one point. Where the surface is nearly level there, they
        // must share one vertical normal, or the shading would show a star; a sharp tip keeps its
        // slanted normals.
        const bool isBluntPole = profile[row].x == 0 && std::abs(normal.y) > 0.8f;
        if (isBluntPole) normal = {0, glm::sign(normal.y)};
        return Mesh::Vertex{outward * profile[row].x + kUp * profile[row].y, outward * normal.x + kUp * normal.y};
    });
}

void AddTube(Mesh& mesh, std::span<const Vec3> path, int sides) {
    AddGrid(mesh, path.size(), sides + 1, [&](size_t row, size_t column) {
        const Vec3 tangent = TangentAt(path, row);
        const Vec2 along = Normalized(Vec2(tangent));
        const Vec3 around = Heading(360.0f * column / sides);
        const Vec3 outward(RightOf(along) * around.x, around.z);
        // A changing radius tips the normal along the path. For a tangent of (0.8, 0, 0.6), where
        // the tube widens, it is outward * 0.8 minus 0.6 along x.
        return Mesh::Vertex{Vec3(Vec2(path[row]), 0) + outward * path[row].z,
                            Normalized(outward * glm::length(Vec2(tangent)) - Vec3(along, 0) * tangent.z)};
    });
}

void AddExtrusion(Mesh& mesh, const std::vector<std::vector<Vec2>>& runs, float bevel) {
    std::vector<Vec2> outline;
    // Each run ends on the point where the next begins, so its last point is left out here and
    // only the very first is repeated.
    for (const auto& run : runs) outline.insert(outline.end(), run.begin(), run.end() - 1);
    outline.push_back(outline.front());
    std::vector<Vec2> face;
    for (size_t i = 0; i + 1 < outline.size(); ++i) {
        face.push_back(outline[i] - RightOf(TangentAt<Vec2>(outline, i)) * bevel);
    }

    // From the back face to the front one, over a ridge when there is a bevel.
    const size_t rows = bevel > 0 ? 3 : 2;
    size_t first = 0;
    for (const auto& run : runs) {
        AddGrid(mesh, rows, run.size(), [&](size_t row, size_t column) {
            const float z = static_cast<float>(row) / (rows - 1) - 0.5f;
            const Vec3 outward(RightOf(TangentAt<Vec2>(run, column)), 0);
            // The middle row exists only with a bevel and keeps the full outline, while the outer
            // rows use the inset face.
            if (z == 0) return Mesh::Vertex{Vec3(run[column], 0), outward};
            const Vec3 normal = bevel > 0 ? Normalized(outward * 0.1f + kForward * z) : outward;
            // `first` is where this run starts in the joined outline. The remainder brings the
            // last point of the last run back to face[0].
            return Mesh::Vertex{Vec3(face[(first + column) % face.size()], z), normal};
        });
        first += run.size() - 1;
    }
    for (float side : {-1.0f, 1.0f}) {
        const uint32_t firstVertex = NextIndex(mesh);
        for (Vec2 point : face) mesh.vertices.push_back({Vec3(point, side * 0.5f), kForward * side});
        // By the outline, since at a sharp tip the face may cross itself.
        FillPolygon(mesh, std::span(outline).first(face.size()), firstVertex);
    }
}

Mesh Faceted(const Mesh& mesh) {
    Mesh flat;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
        const Vec3 normal = glm::normalize(glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
        // Three fresh vertices per triangle, because a shared one could hold only one normal. The
        // winding decides which way it points.
        for (size_t k = 0; k < 3; ++k) {
            flat.indices.push_back(NextIndex(flat));
            flat.vertices.push_back({corner(k), normal});
        }
    }
    return flat;
}

}  // namespace Zorvane::Modelling
