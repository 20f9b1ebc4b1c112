/*
 * Does the geometry that meshes need: stretching without distorting corners, turning triangles
 * outward and finding bounds.
 */
#include "engine/render/mesh.h"

#include <algorithm>

namespace Zorvane {

Vec3 ScaleOf(const Mat4& matrix) {
    return {glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))};
}

Sphere Sphere::Transformed(const Mat4& matrix) const {
    const Vec3 scale = ScaleOf(matrix);
    // The largest scale keeps everything enclosed: radius 1 under a scale of (1, 2, 3) becomes 3.
    return {matrix * Vec4(center, 1), radius * std::max({scale.x, scale.y, scale.z})};
}

Vec3 Mesh::Vertex::PositionAtScale(Vec3 scale) const {
    // With position 0.5, trim 0.2 and scale (4, 1, 1), x becomes 0.5 + 0.2 * (1/4 - 1) = 0.35.
    // Scaled by 4 that is 1.4, or 0.3 * 4 + 0.2 * 1. No scale may be 0.
    return position + trim * (std::min({scale.x, scale.y, scale.z}) / scale - 1.0f);
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    // With less trim, so that a capsule's waist, which has no height until it is stretched, counts as having some.
    const auto corner = [&](uint32_t i) { return vertices[i].position - vertices[i].trim * 0.5f; };
    const Vec3 facing = glm::cross(corner(b) - corner(a), corner(c) - corner(a));
    if (glm::length(facing) < 1e-7f) return;
    if (glm::dot(facing, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void Mesh::UpdateBounds() {
    if (vertices.empty()) return;
    Vec3 low = vertices.front().position, high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    // Half the box's diagonal reaches every vertex.
    bounds = {(low + high) * 0.5f, glm::distance(low, high) * 0.5f};
}

}  // namespace Zorvane
