/*
 * Turns the node on every late update while the component is enabled.
 */
#include "ui/effects/look_at_camera.h"

#include "core/global_events.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<LookAtCamera> componentType;

void LookAtCamera::OnEnable() { GlobalEvents::onLateUpdate.Subscribe(this, &LookAtCamera::face); }

void LookAtCamera::OnDisable() { GlobalEvents::onLateUpdate.Unsubscribe(this); }

void LookAtCamera::face() {
    if (!cam) cam = Camera::Main();
    // Uses the camera's direction, not its position, so all such nodes stand parallel.
    if (cam) node->SetRotation(LookRotation(-cam->node->Forward()));
}

}  // namespace Zorvane
