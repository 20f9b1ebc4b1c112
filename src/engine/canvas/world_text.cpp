/*
 * Projects the node of each enabled label through the main camera and draws the text there.
 */
#include "engine/canvas/world_text.h"

#include "engine/render/camera.h"
#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<WorldText> componentType;

void WorldText::DrawAll(Overlay& overlay) {
    const Camera* camera = running.empty() ? nullptr : Camera::Main();
    if (!camera) return;
    for (WorldText* label : running) {
        const Vec3 point = camera->WorldToScreen(label->node->Position());
        // Column 1 is the node's y axis in world space, so its length is the vertical scale.
        const float scale = glm::length(Vec3(label->node->WorldMatrix()[1])) * Placement::PixelsPerUnit();
        if (point.z > 0) label->Draw({overlay, {.origin = Vec2(point), .xAxis{scale, 0}, .yAxis{0, scale}}});
    }
}

}  // namespace Zorvane
