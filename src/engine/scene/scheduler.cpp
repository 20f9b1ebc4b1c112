/*
 * Calls the hooks of running components phase by phase and resumes waiting routines. Join lists a
 * component under its phases and Leave blanks those places, which the next Run of the phase closes
 * up. Until StartNewComponents has called OnStart, Run passes a component over. Routines are kept
 * with a handle to their owner and dropped once they finish or the owner is gone.
 */
#include "engine/scene/scheduler.h"

#include <vector>

#include "engine/base/shutdown.h"
#include "engine/system/clock.h"

namespace Zorvane {
namespace {

struct StartedRoutine {
    Handle owner;
    Routine routine;
};

// Leaving blanks a place instead of erasing it, so that a phase can be walked while its members come and go.
struct Members {
    std::vector<Component*> places;
    bool hasGaps = false;
};

constexpr void (Component::*kHooks[kPhaseCount])(float) = {&Component::OnStep, &Component::OnFrame,
                                                           &Component::OnAnimate, &Component::OnLateFrame};

std::array<Members, kPhaseCount> members;
std::vector<Ref<Component>> unstarted;
std::vector<StartedRoutine> routines;

const AtShutdown forgetAll([] {
    members = {};
    unstarted.clear();
    routines.clear();
});

}  // namespace

void Scheduler::Join(Component& component) {
    if (!component.started) unstarted.push_back(&component);
    for (int phase = 0; phase < kPhaseCount; ++phase) {
        // Bit n of `phases` stands for phase n, so 0b0101 joins phases 0 and 2. Leave makes the
        // same test, so `asleep` and `phases` must not change between the two calls.
        if (component.asleep || !(component.phases >> phase & 1)) continue;
        component.placeInPhase[phase] = static_cast<int>(members[phase].places.size());
        members[phase].places.push_back(&component);
    }
}

void Scheduler::Leave(Component& component) {
    for (int phase = 0; phase < kPhaseCount; ++phase) {
        if (component.asleep || !(component.phases >> phase & 1)) continue;
        members[phase].places[component.placeInPhase[phase]] = nullptr;
        members[phase].hasGaps = true;
    }
}

void Scheduler::StartNewComponents() {
    // OnStart may bring in more components; they are appended and started in this same loop.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i];
        if (!component || !component->running || component->started) continue;
        // Set before the hook, so a component that was queued twice starts once. One that is not
        // running is dropped here, and Join queues it again.
        component->started = true;
        component->OnStart();
    }
    unstarted.clear();
}

void Scheduler::Run(Phase phase, float dt) {
    const int index = static_cast<int>(phase);
    auto& [places, hasGaps] = members[index];
    if (std::exchange(hasGaps, false)) {
        std::erase(places, nullptr);
        // Leave relies on these indices: when [A, null, C] closes up, C moves from place 2 to 1.
        for (size_t i = 0; i < places.size(); ++i) places[i]->placeInPhase[index] = static_cast<int>(i);
    }
    // The count is taken beforehand, so components that join during the walk lie beyond it.
    for (size_t i = 0, count = places.size(); i < count; ++i) {
        if (places[i] && places[i]->started) (places[i]->*kHooks[index])(dt);
    }
}

void Scheduler::Start(Component& owner, Routine routine) {
    // Runs up to the first wait at once; a routine that never waits is not stored.
    routine.frame.resume();
    if (!routine.frame.done()) routines.push_back({owner.GetHandle(), std::move(routine)});
}

void Scheduler::ResumeDueRoutines() {
    for (size_t i = 0; i < routines.size(); ++i) {
        const Routine::promise_type& chain = routines[i].routine.frame.promise();
        // Both must hold. NextFrame() waits for no time, so the frame number alone keeps it from
        // resuming in the same frame.
        const bool due = chain.wakeFrame <= Clock::Frame() && chain.wakeTime <= Clock::PreciseTime();
        if (due && routines[i].owner.IsAlive()) chain.waiting.resume();
    }
    DropFinishedRoutines();
}

void Scheduler::DropFinishedRoutines() {
    std::erase_if(routines,
                  [](const StartedRoutine& each) { return !each.owner.IsAlive() || each.routine.frame.done(); });
}

size_t Scheduler::RoutineCount() { return routines.size(); }

}  // namespace Zorvane
