#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Zorvane {

struct Blueprint;

// A place in the scene tree, with a transform and the components that give it behaviour. The tree owns every node.
class Node final : public Object {
public:
    // Active and empty; at the top of the current scene when there is no parent.
    static Node* Create(std::string name, Node* parent = nullptr);
    // Takes effect, for the node and all below it, at the end of the frame.
    void Destroy();
    static size_t Count();

    std::string name;
    std::string tag;
    Layer layer;

    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    Node* Parent() const { return parent; }
    // Copy the list before a loop that moves children elsewhere.
    const std::vector<Node*>& Children() const { return children; }
    // Keeps the local transform. A node that loses its parent survives scene loads if its old tree did.
    void SetParent(Node* newParent);
    // Puts it behind its siblings in order, which on a canvas is in front of them.
    void MoveToLast();
    void MoveToFirst();
    // Lets a top-level node and all below it survive scene loads.
    void MakePersistent() { persistent = true; }
    // The nearest node of that name below this one.
    Node* Find(std::string_view wanted) const;

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalScale(Vec3 value);
    void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    // In [0, 360).
    float Yaw() const { return ToEuler(Rotation()).y; }
    const Mat4& WorldMatrix() const;
    // Differs from its last value whenever the world transform may have changed since.
    uint32_t TransformVersion() const;

    template <std::derived_from<Component> T, class... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...), PhasesOf<T>()));
    }
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    // The searches begin with this node, go in hierarchy order and include inactive nodes.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !parent ? match : parent->GetInParents<T>();
    }
    template <class T>
    T* GetInChildren() const {
        T* match = Get<T>();
        for (size_t i = 0; !match && i < children.size(); ++i) match = children[i]->GetInChildren<T>();
        return match;
    }
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> matches;
        Collect(matches);
        return matches;
    }

private:
    friend class Builder;
    friend class Scene;

    Node(std::string name, Node* parent, bool active);
    ~Node() override;

    template <class T>
    void Collect(std::vector<T*>& matches) const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
        for (const Node* child : children) child->Collect(matches);
    }

    Component* Attach(std::unique_ptr<Component> component, uint8_t phases);
    std::vector<Node*>& Siblings() const;
    void RefreshActivity();
    void MarkActivity(std::vector<Node*>& changed);
    static void RefreshComponents(const std::vector<Node*>& nodes);
    void MarkMoved();

    Node* parent = nullptr;
    std::vector<Node*> children;
    std::vector<std::unique_ptr<Component>> components;
    const Blueprint* blueprint = nullptr;

    Vec3 localPosition{0};
    Quat localRotation = kNoRotation;
    Vec3 localScale{1};
    mutable Mat4 world;
    mutable uint32_t transformVersion = 0;
    mutable bool moved = true;

    bool active = true;
    bool activeInHierarchy = false;
    bool persistent = false;
    bool destroyed = false;
};

}  // namespace Zorvane
