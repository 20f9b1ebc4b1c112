#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace Zorvane {

// Finds out, after a step, which colliders touch, and tells their components. Two colliders can touch when their
// layers meet and at least one has a body.
class Contacts {
public:
    // All is found before the first handler runs, so that handlers may change anything.
    void Update();

private:
    // A running collider as the step left it.
    struct Party {
        Collider* collider;
        RigidBody* body;
        Layer layer;
        Vec3 travel;
        Extent reach;
    };
    struct Touch {
        std::pair<uint64_t, uint64_t> serials;
        Ref<Collider> first, second;
        bool isTrigger;
        bool isNew = false;
        float fraction = 0;  // of the step, when it began
        Gap gap{};

        // False once either has stopped running, even if it has started again.
        bool Holds() const;
    };

    void GatherParties();
    void FindTouches();
    std::optional<Touch> Examine(const Party& first, const Party& second) const;
    bool WasTouching(const Touch& touch) const;
    void ReportLasting() const;
    void ReportNew();
    static bool Collide(const RigidBody* first, const RigidBody* second);
    // False when it never came to that, because an earlier handler turned the body aside.
    bool EnterTrigger(const Touch& touch);

    std::vector<Party> parties;
    std::vector<Touch> touches, earlierTouches;  // sorted by serials
    std::vector<const RigidBody*> turnedAside;
};

}  // namespace Zorvane
