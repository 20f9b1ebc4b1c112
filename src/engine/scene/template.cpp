/*
 * Makes nodes from blueprints that Markup loads and Builder builds. A node is built inactive and
 * switched on as the last step, so its hooks find it finished. Instantiating needs a loaded
 * template, as the blueprint is dereferenced unchecked.
 */
#include "engine/scene/template.h"

#include "engine/scene/builder.h"
#include "engine/scene/markup.h"

namespace Zorvane {

Template Template::Load(std::string_view path) {
    Template loaded;
    loaded.blueprint = &Markup::Load(path);
    return loaded;
}

const std::string& Template::Name() const {
    // Static, because an empty template returns a reference to it.
    static const std::string none;
    return blueprint ? blueprint->name : none;
}

Node* Template::InstantiateInactive(Node* parent) const { return Builder::Build(*blueprint, parent); }

Node* Template::Instantiate(Node* parent) const {
    Node* node = InstantiateInactive(parent);
    node->SetActive(blueprint->active);
    return node;
}

Node* Template::Instantiate(Vec3 position, Quat rotation) const {
    Node* node = InstantiateInactive(nullptr);
    node->SetPosition(position);
    node->SetRotation(rotation);
    node->SetActive(blueprint->active);
    return node;
}

Node* Duplicate(const Node& original, Node* parent) {
    Node* copy = Builder::Build(*Builder::BlueprintOf(original), parent);
    // Takes the original's own flag, not its state in the hierarchy.
    copy->SetActive(original.IsActive());
    return copy;
}

}  // namespace Zorvane
