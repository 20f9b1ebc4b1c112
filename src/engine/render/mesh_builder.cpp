/*
 * Bakes forms, models and quads into a single mesh, with their placing and paint worked into the
 * vertices. Calls to `Add` and `AddQuad` pile up until `Finish` hands the mesh over and leaves the
 * builder empty for another.
 */
#include "engine/render/mesh_builder.h"

#include <utility>

#include <glm/gtc/matrix_transform.hpp>

namespace Zorvane {

Mat4 MeshBuilder::Place(Vec3 position, Vec3 size, Quat rotation) {
    // Read from the right: size first, then rotation, then position, so the size follows the
    // form's own axes.
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), size);
}

// Does to each vertex what the shader does to an instance.
void MeshBuilder::Add(Form form, const Mat4& matrix, const Paint& paint, Fineness fineness) {
    const Mesh& source = *form.At(fineness);
    const Vec3 scale = ScaleOf(matrix);
    // A zero scale would be divided by below.
    if (scale.x * scale.y * scale.z == 0) return;

    // Source indices count from 0, so with 100 vertices already here, index 5 becomes 105.
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Mesh::Vertex& vertex : source.vertices) {
        // The matrix will multiply by the scale once more. Dividing by its square leaves the
        // inverse scale that flat and curved surfaces need; dividing once leaves pure rotation,
        // for trimmed corners that stay round.
        const Vec3 normal = vertex.normal / (vertex.trim == Vec3(0) ? scale * scale : scale);
        // The colour goes by height in the unscaled form: y = 0.25 lies three quarters of the way
        // from bottom to top colour.
        mesh.vertices.push_back({
            .position = matrix * Vec4(vertex.PositionAtScale(scale), 1),
            .normal = glm::normalize(glm::mat3(matrix) * normal),
            .color = Lerp(paint.bottom.value_or(paint.color), paint.color, Clamp01(vertex.position.y + 0.5f)),
            .glow = paint.glow,
        });
    }
    for (size_t i = 0; i < source.indices.size(); i += 3) {
        mesh.AddTriangle(first + source.indices[i], first + source.indices[i + 1], first + source.indices[i + 2]);
    }
}

void MeshBuilder::Add(const Model& model, const Mat4& matrix, Fineness fineness) {
    for (const Model::Piece& piece : model.pieces) Add(piece.form, matrix * piece.matrix, piece.paint, fineness);
}

void MeshBuilder::AddQuad(const std::array<Vec3, 4>& corners, const std::array<Color, 4>& colors) {
    // The corners must go round the quad in order, so that these two differences are its
    // diagonals.
    const Vec3 normal = Normalized(glm::cross(corners[2] - corners[0], corners[3] - corners[1]));
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (size_t i = 0; i < corners.size(); ++i) {
        mesh.vertices.push_back({.position = corners[i], .normal = normal, .color = colors[i]});
    }
    mesh.AddTriangle(first, first + 1, first + 2);
    mesh.AddTriangle(first, first + 2, first + 3);
}

std::shared_ptr<const Mesh> MeshBuilder::Finish() {
    mesh.UpdateBounds();
    return std::make_shared<const Mesh>(std::exchange(mesh, {}));
}

}  // namespace Zorvane
