/*
 * Builds the node tree of a blueprint and notes each component beside its element; the fields are
 * read once every node exists, so that one can refer to a node created after it. For a scene, the
 * root serves only as a holder that is dropped before the top-level nodes wake.
 */
#include "engine/scene/builder.h"

#include "engine/scene/fields.h"

namespace Zorvane {
namespace {

// Every component can be authored as switched off, besides its own fields.
struct AuthoredComponent {
    Component& component;
    bool enabled = true;

    void Describe(Fields& fields) {
        // Fields::NamesOf bypasses this wrapper, so a node's attribute has to say "Text.enabled"
        // rather than "enabled".
        fields.Optional("enabled", enabled);
        component.Describe(fields);
    }
};

}  // namespace

Node* Builder::Build(const Blueprint& blueprint, Node* parent) {
    Builder builder;
    Node* root = builder.Add(blueprint, parent);
    // Must precede BindFields, where SetEnabled calls Refresh: on an inactive node that starts no
    // hook.
    root->active = false;
    builder.BindFields();
    return root;
}

// The scene's top-level nodes share a parent while their fields are bound, which lets them name each other.
void Builder::BuildScene(const Blueprint& scene) {
    Node* holder = Build(scene, nullptr);
    const std::vector<Node*> roots = std::exchange(holder->children, {});
    holder->Destroy();

    std::vector<Node*> woken;
    for (Node* root : roots) {
        root->parent = nullptr;
        root->Siblings().push_back(root);
        root->MarkActivity(woken);
    }
    Node::RefreshComponents(woken);
}

Node* Builder::Add(const Blueprint& blueprint, Node* parent) {
    auto* node = new Node(blueprint.name, parent, blueprint.active);
    // The node points to the blueprint, which therefore has to outlive it.
    node->blueprint = &blueprint;
    node->tag = blueprint.tag;
    node->layer = blueprint.layer;
    node->localPosition = blueprint.position;
    node->localRotation = blueprint.rotation;
    node->localScale = blueprint.scale;
    for (const Element& element : blueprint.components) {
        // Markup's Compile rejects a tag without a factory, so this is not null.
        const ComponentFactory& factory = *ComponentFactory::Find(element.tag);
        unbound.emplace_back(node->Attach(factory.make(), factory.phases), &element);
    }
    for (const Blueprint& child : blueprint.children) Add(child, node);
    return node;
}

void Builder::BindFields() const {
    for (const auto& [component, element] : unbound) {
        AuthoredComponent authored{*component};
        Fields::Read(*element, authored, component->node);
        if (!authored.enabled) component->SetEnabled(false);
    }
}

}  // namespace Zorvane
