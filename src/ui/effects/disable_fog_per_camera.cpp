/*
 * Switches the shared Light::fog off just before the camera on the same node draws, and afterwards
 * puts back whatever value it had.
 */
#include "ui/effects/disable_fog_per_camera.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<DisableFogPerCamera> componentType;

void DisableFogPerCamera::OnCreate() {
    auto* camera = node->Get<Camera>();
    camera->onBeforeDraw.Subscribe(this, [this] { revertFogState = std::exchange(Light::fog, false); });
    camera->onAfterDraw.Subscribe(this, [this] { Light::fog = revertFogState; });
}

}  // namespace Zorvane
