#pragma once

#include <utility>
#include <vector>

#include "engine/scene/blueprint.h"
#include "engine/scene/node.h"

namespace Zorvane {

// Turns blueprints into nodes: first the whole tree, then every field, and only then the first hook.
class Builder {
public:
    // The result is inactive, so that it can be placed before it wakes.
    static Node* Build(const Blueprint& blueprint, Node* parent);
    static void BuildScene(const Blueprint& scene);
    static const Blueprint* BlueprintOf(const Node& node) { return node.blueprint; }

private:
    Node* Add(const Blueprint& blueprint, Node* parent);
    void BindFields() const;

    std::vector<std::pair<Component*, const Element*>> unbound;
};

}  // namespace Zorvane
