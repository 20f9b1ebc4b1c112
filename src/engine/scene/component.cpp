/*
 * Derives whether a component runs from its own switch and its node's activity, and on each change
 * tells the scheduler before the hook.
 */
#include "engine/scene/component.h"

#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"

namespace Zorvane {

Component::~Component() {
    if (running) Scheduler::Leave(*this);
}

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

void Component::SetAsleep(bool value) {
    if (asleep == value) return;
    if (running) Scheduler::Leave(*this);
    asleep = value;
    if (running) Scheduler::Join(*this);
}

void Component::StartRoutine(Routine routine) { Scheduler::Start(*this, std::move(routine)); }

// Any hook may switch the node again, so the state is read afresh after each.
void Component::Refresh() {
    if (!created && node->IsActiveInHierarchy()) {
        // Set before the hook, so that a nested Refresh does not create it twice.
        created = true;
        OnCreate();
    }
    const bool shouldRun = enabled && node->IsActiveInHierarchy();
    if (running == shouldRun) return;
    running = shouldRun;
    if (running) {
        Scheduler::Join(*this);
        OnEnable();
    } else {
        Scheduler::Leave(*this);
        OnDisable();
    }
}

void Component::Shutdown() {
    // For a component still running on an inactive node, OnDisable runs here, ahead of OnDestroy.
    Refresh();
    if (created) OnDestroy();
}

}  // namespace Zorvane
