#pragma once

#include <array>
#include <memory>

#include "engine/render/model.h"

namespace Zorvane {

// Merges many things that never move into one mesh, which a Shape draws in one call. A mesh is culled whole, so a
// large place is best built in a few chunks. Colour and glow are kept; gloss and blending are the Shape's.
class MeshBuilder {
public:
    static Mat4 Place(Vec3 position, Vec3 size = Vec3(1), Quat rotation = kNoRotation);

    void Add(Form form, const Mat4& matrix, const Paint& paint, Fineness fineness = Fineness::Low);
    void Add(const Model& model, const Mat4& matrix, Fineness fineness = Fineness::Low);
    // Flat, with its corners clockwise as seen from outside. A triangle repeats its last corner.
    void AddQuad(const std::array<Vec3, 4>& corners, const std::array<Color, 4>& colors);
    void AddQuad(const std::array<Vec3, 4>& corners, Color color) { AddQuad(corners, {color, color, color, color}); }

    size_t TriangleCount() const { return mesh.TriangleCount(); }
    // Leaves the builder empty.
    std::shared_ptr<const Mesh> Finish();

private:
    Mesh mesh;
};

}  // namespace Zorvane
