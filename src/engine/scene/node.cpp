/*
 * Keeps the links of the scene tree and two cached states of each node: whether it is active in
 * the hierarchy, and its world matrix. Activity is pushed down the branch at once and components
 * are refreshed afterwards, while transforms are only marked as moved and computed when read.
 * Destroy merely queues the node for Scene, which takes it apart and deletes it later.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace Zorvane {
namespace {

size_t nodeCount = 0;

}  // namespace

// Links the node into its parent or the roots, but leaves activeInHierarchy false. Nothing wakes
// until RefreshActivity runs, as Create does at once.
Node::Node(std::string name, Node* parent, bool active) : name(std::move(name)), parent(parent), active(active) {
    Siblings().push_back(this);
    ++nodeCount;
}

Node::~Node() { --nodeCount; }

Node* Node::Create(std::string name, Node* parent) {
    auto* node = new Node(std::move(name), parent, true);
    node->RefreshActivity();
    return node;
}

void Node::Destroy() { Scene::doomed.push_back(this); }

size_t Node::Count() { return nodeCount; }

Component* Node::Attach(std::unique_ptr<Component> owned, uint8_t phases) {
    Component* component = components.emplace_back(std::move(owned)).get();
    component->node = this;
    component->phases = phases;
    component->Refresh();
    return component;
}

void Node::SetActive(bool value) {
    if (active == value) return;
    active = value;
    RefreshActivity();
}

// The whole branch changes state before any hook runs, so that no hook sees half of the change.
void Node::RefreshActivity() {
    std::vector<Node*> changed;
    MarkActivity(changed);
    RefreshComponents(changed);
}

void Node::RefreshComponents(const std::vector<Node*>& nodes) {
    for (Node* node : nodes) {
        for (const auto& component : node->components) {
            if (component->WakesFirst()) component->Refresh();
        }
    }
    for (Node* node : nodes) {
        // Refresh may attach another component and reallocate the vector, so this goes by index
        // and rereads the size.
        for (size_t i = 0; i < node->components.size(); ++i) node->components[i]->Refresh();
    }
}

void Node::MarkActivity(std::vector<Node*>& changed) {
    const bool value = active && !destroyed && (!parent || parent->activeInHierarchy);
    // Children depend on this value alone, so an unchanged node ends the walk. Switching off a
    // node under an inactive parent changes `active` but stops here.
    if (activeInHierarchy == value) return;
    activeInHierarchy = value;
    if (!components.empty()) changed.push_back(this);
    for (Node* child : children) child->MarkActivity(changed);
}

std::vector<Node*>& Node::Siblings() const { return parent ? parent->children : Scene::roots; }

void Node::SetParent(Node* newParent) {
    if (parent == newParent) return;
    const Node* top = this;
    while (top->parent) top = top->parent;
    // The flag is read from the old top before the links change, since Scene looks at it only on
    // roots.
    persistent = top->persistent;

    // Siblings() follows `parent`, so the node must leave the old list before `parent` is set and
    // join the new one after.
    std::erase(Siblings(), this);
    parent = newParent;
    Siblings().push_back(this);
    MarkMoved();
    RefreshActivity();
}

void Node::MoveToLast() {
    std::erase(Siblings(), this);
    Siblings().push_back(this);
}

void Node::MoveToFirst() {
    std::erase(Siblings(), this);
    Siblings().insert(Siblings().begin(), this);
}

// Searches breadth first, with the vector as its queue, so a child wins over a grandchild of the
// same name. The node itself is not considered.
Node* Node::Find(std::string_view wanted) const {
    std::vector<Node*> queue = children;
    for (size_t i = 0; i < queue.size(); ++i) {
        const Node* next = queue[i];
        if (next->name == wanted) return queue[i];
        queue.insert(queue.end(), next->children.begin(), next->children.end());
    }
    return nullptr;
}

void Node::SetLocalPosition(Vec3 value) {
    localPosition = value;
    MarkMoved();
}

void Node::SetLocalRotation(Quat value) {
    localRotation = value;
    MarkMoved();
}

void Node::SetLocalScale(Vec3 value) {
    localScale = value;
    MarkMoved();
}

Quat Node::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }

void Node::SetPosition(Vec3 value) {
    // Under an unrotated parent at (10, 0, 0) with scale 2, the world position (14, 0, 0) becomes
    // the local (2, 0, 0).
    SetLocalPosition(parent ? Vec3(glm::inverse(parent->WorldMatrix()) * Vec4(value, 1)) : value);
}

// The conjugate stands in for the inverse, which holds only for rotations of unit length.
void Node::SetRotation(Quat value) { SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value); }

// Everything below a moved node is marked too, so a second move costs nothing until the matrix is read again.
void Node::MarkMoved() {
    // Reading a matrix brings all its ancestors up to date first, so below a moved node everything
    // is already marked.
    if (moved) return;
    moved = true;
    for (Node* child : children) child->MarkMoved();
}

const Mat4& Node::WorldMatrix() const {
    if (moved) {
        const glm::mat3 axes = glm::mat3_cast(localRotation);
        const Mat4 local(Vec4(axes[0] * localScale.x, 0), Vec4(axes[1] * localScale.y, 0),
                         Vec4(axes[2] * localScale.z, 0), Vec4(localPosition, 1));
        world = parent ? parent->WorldMatrix() * local : local;
        moved = false;
        // Counts recomputations, not moves: three moves between two reads raise it by one.
        ++transformVersion;
    }
    return world;
}

uint32_t Node::TransformVersion() const {
    WorldMatrix();
    return transformVersion;
}

}  // namespace Zorvane
