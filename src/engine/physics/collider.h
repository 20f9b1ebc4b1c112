#pragma once

#include <vector>

#include "engine/base/math.h"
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

    void Describe(Fields& fields) override;

protected:
    bool isTrigger = false;
    Vec3 center{0};
};

class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;

private:
    Vec3 size{1};
};

class SphereCollider : public Collider {
public:
    void Describe(Fields& fields) override;

private:
    float radius = 0.5f;
};

// Upright; the height includes both caps.
class CapsuleCollider : public Collider {
public:
    void Describe(Fields& fields) override;

private:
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
