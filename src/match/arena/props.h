#pragma once

#include <memory>
#include <vector>

#include "engine/render/mesh.h"

namespace Zorvane {

class DrawList;
class Node;
class RandomStream;

// Variants of one kind of scenery. Each is merged into one mesh, so all its copies in view share a draw call.
class Props {
public:
    // From the shapes of the nodes as they were authored.
    explicit Props(const std::vector<Node*>& variants);

    // Null when there are no variants.
    std::shared_ptr<const Mesh> Pick(RandomStream& random) const;

private:
    std::vector<std::shared_ptr<const Mesh>> meshes;
};

struct PlacedProp {
    // If it is in view.
    void Draw(DrawList& list) const;

    std::shared_ptr<const Mesh> mesh;
    Mat4 matrix;
    Color tint;
};

}  // namespace Zorvane
