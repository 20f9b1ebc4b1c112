#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace Zorvane {

struct Sphere {
    Vec3 center{0};
    float radius = 0;

    Sphere Transformed(const Mat4& matrix) const;
};

// The lengths of a matrix's three axes.
Vec3 ScaleOf(const Mat4& matrix);

// Triangles whose corners go clockwise when seen from outside.
struct Mesh {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        // The part of the position that follows only the smallest scale, which keeps a stretched box's corners round.
        Vec3 trim{0};
        Color color;
        float glow = 0;

        // Where it must be before that scale is applied.
        Vec3 PositionAtScale(Vec3 scale) const;
    };

    // Turns it to face the way of its corners' normals, and leaves it out if it has no area.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    void UpdateBounds();
    size_t TriangleCount() const { return indices.size() / 3; }

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    Sphere bounds;
    int symmetryAxis = 0;  // it looks the same flipped along this one, which is how it is drawn mirrored
};

}  // namespace Zorvane
