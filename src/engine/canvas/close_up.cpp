/*
 * Finds the first camera with the tag on each draw and paints its picture as a centred square, or
 * nothing without a match.
 */
#include "engine/canvas/close_up.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<CloseUp> componentType;

void CloseUp::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Required("cameraTag", cameraTag);
}

void CloseUp::Draw(const Painter& painter) {
    const auto cameras = Camera::All();
    const auto camera = std::ranges::find(cameras, cameraTag, [](const Camera* each) { return each->node->tag; });
    if (camera == cameras.end()) return;

    const Vec2 size = painter.placement.size;
    // For a size of 300 by 200 the spare is (50, 0), so the box runs from (50, 0) to (250, 200).
    const Vec2 spare = (size - std::min(size.x, size.y)) * 0.5f;
    painter.Box(Graphics::DrawCloseUp(**camera), {spare, size - spare}, color, color * gradient);
}

}  // namespace Zorvane
