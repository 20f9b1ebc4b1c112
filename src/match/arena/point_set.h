#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"

namespace Zorvane {

// Places in an arena: the children of this component's node.
class PointSet : public Component {
public:
    const std::vector<Node*>& Points() const { return node->Children(); }

    // A dressed fighter stands that near, on the ground plane.
    static bool isSomthingInRadius(Vec3 point, float radius);

protected:
    size_t randomStart() const;
    // The first that fits, going round from `start`; null when none does.
    Node* firstFrom(size_t start, const std::function<bool(Node*)>& fits) const;
};

}  // namespace Zorvane
