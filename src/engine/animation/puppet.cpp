/*
 * Maps the properties that clips name to numbered slots and writes poses back to nodes and
 * components. Bind resolves each channel to a slot, adding joints and targets as needed and
 * recording their rest values; Sample then fills a pose, and Apply carries the chosen slots over.
 * `targets` and `rest` grow together, so one index serves both, and a pose has to be at least as
 * long as the slots used with it.
 */
#include "engine/animation/puppet.h"

#include <algorithm>
#include <numeric>

#include "engine/animation/animated.h"
#include "engine/animation/clip.h"
#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "engine/system/log.h"

namespace Zorvane {
namespace {

// Single bits, so that a joint can gather its changed parts in one mask.
enum Part : unsigned { kPosition = 1, kRotation = 2, kScale = 4, kActive = 8 };

struct JointProperty {
    std::string_view name;
    Part part;
};

// A joint's slots, in order.
constexpr JointProperty kJointProperties[] = {
    {"x", kPosition},    {"y", kPosition},   {"z", kPosition},   {"pitch", kRotation}, {"yaw", kRotation},
    {"roll", kRotation}, {"scaleX", kScale}, {"scaleY", kScale}, {"scaleZ", kScale},   {"active", kActive}};

Node* Resolve(Node& root, std::string_view path) {
    Node* node = &root;
    for (std::string_view step : Split(path, '/')) {
        // Once a step finds nothing, the null is carried through to the end. "arm/hand" looks for
        // "arm" below the root and for "hand" below that; "." stays where it is.
        if (node && step != ".") node = node->Find(step);
    }
    return node;
}

}  // namespace

void Puppet::Take::Sample(float phase, Pose& pose) const {
    // A looping clip at phase 2.25 is read at 0.25. One that does not loop is read at the phase
    // itself, even past 1.
    const float time = clip->loop ? phase - std::floor(phase) : phase;
    for (size_t i = 0; i < slots.size(); ++i) pose[slots[i]] = clip->channels[i].curve.Evaluate(time);
}

Puppet::Take Puppet::Bind(const Clip& clip, Node& root) {
    Take take{&clip};
    for (const Clip::Channel& channel : clip.channels) {
        Node* node = Resolve(root, channel.node);
        // A channel that finds nothing still gets an entry, slot 0, because Sample pairs slots and
        // channels by index. Apply passes over that slot.
        take.slots.push_back(node ? SlotFor(*node, channel.property) : 0);
        if (take.slots.back() != 0) continue;
        Log::Error(R"({}: the clip "{}" finds no {} of "{}" on "{}")", clip.where, clip.name, channel.property,
                   channel.node, root.name);
    }
    return take;
}

int Puppet::SlotFor(Node& node, std::string_view property) {
    // Components come first, so one that offers a property called "x" takes it from the node's
    // transform.
    for (const auto& component : node.Components()) {
        auto* animated = dynamic_cast<Animated*>(component.get());
        if (float* number = animated ? animated->AnimatedProperty(property) : nullptr) {
            return SlotFor(*component, number);
        }
    }
    const auto* found = std::ranges::find(kJointProperties, property, &JointProperty::name);
    if (found == std::end(kJointProperties)) return 0;
    return JointFor(node).firstSlot + static_cast<int>(found - kJointProperties);
}

int Puppet::SlotFor(Component& owner, float* number) {
    // The same number gets the same slot in every clip, which lets clips blend and keeps the first
    // recorded rest value.
    const auto slot = std::ranges::find(targets, number, &Target::number) - targets.begin();
    if (slot == std::ssize(targets)) {
        targets.push_back({.owner = &owner, .number = number});
        rest.push_back(*number);
    }
    return static_cast<int>(slot);
}

const Puppet::Joint& Puppet::JointFor(Node& node) {
    for (const Joint& joint : joints) {
        if (joint.node == &node) return joint;
    }
    const int firstSlot = static_cast<int>(targets.size());
    // A joint gets all its slots in one run, even if a clip names only one of them, so Move can
    // find them from firstSlot. At rest the offsets are 0 and the scale factors 1.
    for (const JointProperty& property : kJointProperties) {
        targets.push_back({.joint = static_cast<int>(joints.size()), .part = property.part});
        rest.push_back(property.part == kScale || (property.part == kActive && node.IsActive()) ? 1 : 0);
    }
    return joints.emplace_back(&node, node.LocalPosition(), node.LocalRotation(), node.LocalScale(), firstSlot);
}

void Puppet::Apply(const Pose& pose, std::span<const int> slots) {
    for (int slot : slots) {
        const Target& target = targets[slot];
        if (target.joint >= 0) {
            // Only marked here, so that a joint with several changed slots has each part set once,
            // from complete numbers.
            joints[target.joint].changedParts |= target.part;
        } else if (target.owner) {
            *target.number = pose[slot];
        }
    }
    // Switching a node runs hooks, which may bind more joints.
    for (size_t i = 0; i < joints.size(); ++i) Move(joints[i], pose);
}

void Puppet::Move(Joint& joint, const Pose& pose) {
    const unsigned parts = std::exchange(joint.changedParts, 0);
    Node* node = joint.node;
    if (!node || parts == 0) return;
    // A changed part reads all its numbers: a clip that moves only "x" also takes y and z from the
    // pose. Slots that are not driven must therefore hold their rest values.
    const float* v = &pose[joint.firstSlot];
    if (parts & kPosition) node->SetLocalPosition(joint.position + Vec3(v[0], v[1], v[2]));
    if (parts & kRotation) node->SetLocalRotation(joint.rotation * FromEuler({v[3], v[4], v[5]}));
    if (parts & kScale) node->SetLocalScale(joint.scale * Vec3(v[6], v[7], v[8]));
    // Last, because a hook that binds more joints can reallocate the vector that `joint` refers
    // into. Blending from 0 to 1 switches the node on at half weight.
    if (parts & kActive) node->SetActive(v[9] >= 0.5f);
}

void Puppet::Restore() {
    std::vector<int> everySlot(targets.size());
    std::iota(everySlot.begin(), everySlot.end(), 0);
    Apply(rest, everySlot);
}

void Puppet::RaiseEvents(const Clip& clip, float from, float to, Node& node) {
    for (const Clip::Cue& event : clip.events) {
        // The first repeat of the event at or after `from`. For an event at 0.25, going from 0.9
        // to 1.3, ceil(0.65) is 1 and the event falls at 1.25, inside the range. Each event is
        // raised at most once in a call.
        const float next = clip.loop ? event.at + std::ceil(from - event.at) : event.at;
        if (next < from || next >= to) continue;
        // By index, with the size read anew, since a listener may change the node's components.
        for (size_t i = 0; i < node.Components().size(); ++i) {
            auto* listener = dynamic_cast<AnimationListener*>(node.Components()[i].get());
            if (listener) listener->OnAnimationEvent(event.name);
        }
    }
}

}  // namespace Zorvane
