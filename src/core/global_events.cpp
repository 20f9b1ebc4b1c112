/*
 * Passes the component's frame callbacks on as static events, and empties those at shutdown.
 */
#include "core/global_events.h"

#include "engine/base/shutdown.h"
#include "engine/scene/node.h"

namespace Zorvane {

static const AtShutdown forgetHandlers([] {
    GlobalEvents::onUpdate = GlobalEvents::onSecondUpdate = GlobalEvents::onLateUpdate =
        GlobalEvents::onFixedUpdate = {};
    GlobalEvents::onUpdateDelta = GlobalEvents::onLateUpdateDelta = {};
});

void GlobalEvents::OnCreate() { node->MakePersistent(); }

void GlobalEvents::OnFrame(float dt) {
    onUpdate.Raise();
    onUpdateDelta.Raise(dt);
    // With the counter at 0.9, a frame of 0.3 raises the event and restarts from 0, not 0.2.
    if ((secondCounter += dt) >= 1) {
        onSecondUpdate.Raise();
        secondCounter = 0;
    }
}

}  // namespace Zorvane
