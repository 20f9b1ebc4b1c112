#pragma once

#include <array>
#include <cstdint>

#include "engine/base/object.h"
#include "engine/scene/routine.h"

namespace Zorvane {

class Collider;
class Fields;
class Node;
struct Collision;

// The parts of a frame that a component can take part in, in their order.
enum class Phase { Step, Frame, Animate, LateFrame };
inline constexpr int kPhaseCount = 4;

// One behaviour of a node. The hooks are for overriding; only the engine calls them. A component pays per frame only
// for the hooks that its class overrides, and only while it is running.
class Component : public Object {
public:
    ~Component() override;

    // Set as soon as the constructor has returned.
    Node* node = nullptr;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, on a node that is active in the hierarchy.
    bool IsRunning() const { return running; }

    // Runs the routine up to its first wait. It goes on, running or not, until it ends or this component is destroyed.
    void StartRoutine(Routine routine);

    // Lists the fields that templates may set.
    virtual void Describe(Fields&) {}

    // Of all that one call activates, these go first, so that the others' hooks find them at work.
    virtual bool WakesFirst() const { return false; }

    // Once, when the node is first active in the hierarchy, inside the call that made it so. Every field is bound.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first OnFrame.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only after OnCreate has run. Everything that is destroyed together is still there.
    virtual void OnDestroy() {}

    virtual void OnStep(float /*dt*/) {}
    virtual void OnFrame(float /*dt*/) {}
    virtual void OnAnimate(float /*dt*/) {}
    virtual void OnLateFrame(float /*dt*/) {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}

protected:
    // While asleep, a running component is spared its per-frame hooks.
    void SetAsleep(bool value);

private:
    friend class Node;
    friend class Scene;
    friend class Scheduler;

    void Refresh();
    void Shutdown();

    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool asleep = false;
    uint8_t phases = 0;
    std::array<int, kPhaseCount> placeInPhase{};
};

// One bit per phase whose hook T overrides. An override has another type than the base's hook, or is private.
template <class T>
constexpr uint8_t PhasesOf() {
    using Inherited = void (Component::*)(float);
    // clang-format off
    const bool step = !requires { { &T::OnStep } -> std::same_as<Inherited>; };
    const bool frame = !requires { { &T::OnFrame } -> std::same_as<Inherited>; };
    const bool animate = !requires { { &T::OnAnimate } -> std::same_as<Inherited>; };
    const bool late = !requires { { &T::OnLateFrame } -> std::same_as<Inherited>; };
    // clang-format on
    return step | frame << 1 | animate << 2 | late << 3;
}

}  // namespace Zorvane
