#pragma once

#include <vector>

#include "engine/physics/volume.h"
#include "engine/scene/component.h"

namespace Zorvane {

class RigidBody;

// A shape on its node's layer, scaled with the node. It belongs to the nearest RigidBody at or above it; without one
// it stays where its node is put. Contacts go to the running components of its own node and of its body's node. A
// collider that stops running leaves its contacts silently. Which layers meet is authored in a kit.
class Collider : public Component {
public:
    RigidBody* Body() const;
    bool IsTrigger() const { return isTrigger; }
    // Solid, and moved by nothing but its node.
    bool IsFixed() const;
    const Volume& WorldVolume() const { return Placed().volume; }
    const Extent& WorldBounds() const { return Placed().bounds; }

    // Rises each time that any collider starts running, and is 0 while this one is not.
    uint64_t Serial() const { return serial; }
    // In the order of their serials.
    static const std::vector<Collider*>& AllRunning();

    void Describe(Fields& fields) override;
    bool WakesFirst() const override { return true; }
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Its size at that scale, about the origin.
    virtual Volume Scaled(Vec3 scale) const = 0;

    bool isTrigger = false;
    Vec3 center{0};

private:
    struct Placement {
        uint32_t transformVersion = 0;
        Volume volume;
        Extent bounds;
        Ref<RigidBody> body;
    };

    const Placement& Placed() const;

    uint64_t serial = 0;
    mutable Placement placement;
};

class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;

private:
    Volume Scaled(Vec3 scale) const override;

    Vec3 size{1};
};

class SphereCollider : public Collider {
public:
    void Describe(Fields& fields) override;

private:
    Volume Scaled(Vec3 scale) const override;

    float radius = 0.5f;
};

// Upright; the height includes both caps.
class CapsuleCollider : public Collider {
public:
    void Describe(Fields& fields) override;

private:
    Volume Scaled(Vec3 scale) const override;

    float radius = 0.5f;
    float height = 2;
};

struct Collision {
    struct Contact {
        Vec3 point;
        Vec3 normal;  // away from the other collider
    };

    Collider& other;
    std::vector<Contact> contacts;
};

}  // namespace Zorvane
