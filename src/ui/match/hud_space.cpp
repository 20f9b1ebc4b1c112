/*
 * Projects a world point to the screen and converts the pixels to canvas units.
 */
#include "ui/match/hud_space.h"

#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/system/device.h"

namespace Zorvane {

std::optional<Vec2> OnHud(Vec3 worldPosition) {
    const Camera* cam = Camera::Main();
    if (!cam) return std::nullopt;
    // Height alone sets the scale: at twice the reference height, pixel 600 becomes unit 300.
    const float screenFactor = Device.screenSize.y / Canvas::kReferenceSize.y;
    return Vec2(cam->WorldToScreen(worldPosition)) / screenFactor;
}

}  // namespace Zorvane
