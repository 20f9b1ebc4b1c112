/*
 * Merges the pieces of each authored variant into one mesh up front, then hands out those shared
 * meshes at random and draws the placed copies that are in view.
 */
#include "match/arena/props.h"

#include "engine/base/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/builder.h"

namespace Zorvane {
namespace {

// The match's camera keeps its distance, so a piece's size says how round it must be.
Fineness FinenessOf(const Model::Piece& piece) {
    const Vec3 size = ScaleOf(piece.matrix);
    // Height is left out: a post 0.3 wide and 3 tall counts as 0.3 and is built Coarse.
    const float width = std::max(size.x, size.z);
    return width < 0.5f ? Fineness::Coarse : width < 1.4f ? Fineness::Low : Fineness::Medium;
}

}  // namespace

Props::Props(const std::vector<Node*>& variants) {
    for (const Node* variant : variants) {
        MeshBuilder builder;
        for (const Model::Piece& piece : Model::Of(*Builder::BlueprintOf(*variant)).pieces) {
            builder.Add(piece.form, piece.matrix, piece.paint, FinenessOf(piece));
        }
        meshes.push_back(builder.Finish());
    }
}

std::shared_ptr<const Mesh> Props::Pick(RandomStream& random) const {
    // An empty set takes nothing from the random stream.
    return meshes.empty() ? nullptr : random.Pick(meshes);
}

void PlacedProp::Draw(DrawList& list) const {
    // The mesh is read for its bounds first, so a null from Pick must not be placed.
    if (list.view.Sees(mesh->bounds.Transformed(matrix))) list.Add(mesh, matrix, {.color = tint}, {});
}

}  // namespace Zorvane
