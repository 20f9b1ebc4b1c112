#pragma once

#include <cstddef>

#include "engine/scene/component.h"

namespace Zorvane {

// Knows which components are running and which routines are waiting. Both are served in the order in which they came.
class Scheduler {
public:
    static void Join(Component& component);
    static void Leave(Component& component);
    static void Start(Component& owner, Routine routine);

    static void ResumeDueRoutines();
    static void StartNewComponents();
    // A component that starts running during a phase joins it in the next frame.
    static void Run(Phase phase, float dt);
    // Ends the routines whose owners were destroyed.
    static void DropFinishedRoutines();

    static size_t RoutineCount();
};

}  // namespace Zorvane
