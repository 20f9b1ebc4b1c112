#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"

namespace Zorvane {

class Component;
class Node;
struct Clip;

// The nodes and properties that clips move below one root. Every number that a clip can set has a slot in a pose.
// Positions, turns and scales are relative to what a node had when a clip first named it.
class Puppet {
public:
    using Pose = std::vector<float>;

    // A clip, with the slot of each of its channels.
    struct Take {
        const Clip* clip = nullptr;
        std::vector<int> slots;

        // `phase` counts lengths of the clip since it began.
        void Sample(float phase, Pose& pose) const;
    };

    // Logs an error for a channel that finds nothing to move.
    Take Bind(const Clip& clip, Node& root);
    const Pose& Rest() const { return rest; }

    // Sets what those slots stand for, and leaves the rest of the tree alone.
    void Apply(const Pose& pose, std::span<const int> slots);
    // Puts everything back, also the parts of a transform that no clip moves.
    void Restore();

    // Tells the node's listeners of the events from the phase `from` up to, but not including, `to`.
    static void RaiseEvents(const Clip& clip, float from, float to, Node& node);

private:
    struct Joint {
        Ref<Node> node;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        int firstSlot;
        unsigned changedParts = 0;
    };
    // A part of a joint, or else a component's number.
    struct Target {
        int joint = -1;
        unsigned part = 0;
        Ref<Component> owner;
        float* number = nullptr;
    };

    int SlotFor(Node& node, std::string_view property);
    int SlotFor(Component& owner, float* number);
    const Joint& JointFor(Node& node);
    static void Move(Joint& joint, const Pose& pose);

    std::vector<Joint> joints;
    // Slot 0 stands for nothing.
    std::vector<Target> targets{1};
    Pose rest{0};
};

}  // namespace Zorvane
