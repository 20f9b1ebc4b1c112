/*
 * Turns nodes into rectangles on the screen, each an origin, two axes in pixels per canvas unit
 * and a size in units. Placement::Of climbs to the root, starts from OfScreen and applies OfChild
 * for each node on the way back, so nothing is cached and a deep node costs its whole chain.
 * Rotation and scale go into the axes, not into the size. Parse reads the anchors.
 */
#include "engine/canvas/placement.h"

#include "engine/base/parse.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "engine/system/device.h"

namespace Zorvane {

float Placement::PixelsPerUnit() { return Device.screenSize.y / Canvas::kReferenceSize.y; }

Placement Placement::OfScreen() {
    const float scale = PixelsPerUnit();
    return {.xAxis{scale, 0}, .yAxis{0, scale}, .size = Device.screenSize / scale};
}

Placement Placement::Of(const Node* node) { return node ? Of(node->Parent()).OfChild(*node) : OfScreen(); }

Placement Placement::OfChild(const Node& child) const {
    const auto* rect = child.Get<RectTransform>();
    const Rect box = rect ? rect->RectIn(size) : Rect{Vec2(0), size};
    const Vec2 pivot = box.Size() * (rect ? rect->pivot : Vec2(0.5f));

    Vec2 scale(child.LocalScale());
    // The 1 keeps it from growing: a box of 200 by 50 in a parent of 100 by 100 gets min(1, 0.5,
    // 2) = 0.5.
    if (rect && rect->shrinkToFit) scale *= std::min({1.0f, size.x / box.Size().x, size.y / box.Size().y});
    const glm::mat2 axes = glm::mat2(xAxis, yAxis) * glm::mat2(glm::mat3_cast(child.LocalRotation()));

    Placement placed{.xAxis = axes[0] * scale.x, .yAxis = axes[1] * scale.y, .size = box.Size()};
    // The origin of `placed` is still zero here, so its ToScreen(pivot) is just the turned and
    // scaled offset of the pivot. Subtracting it keeps the pivot in place whatever the rotation
    // and scale.
    placed.origin = ToScreen(box.min + pivot + Vec2(child.LocalPosition())) - placed.ToScreen(pivot);
    return placed;
}

Vec2 Placement::ToLocal(Vec2 pixels) const { return glm::inverse(glm::mat2(xAxis, yAxis)) * (pixels - origin); }

Rect Placement::Bounds() const {
    // Half extents: a 100 by 100 square with axes of length 1, turned by 45 degrees, reaches 70.7
    // pixels each way.
    const Vec2 reach = (glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y)) * 0.5f;
    return {Center() - reach, Center() + reach};
}

Placement Placement::ScaledAboutCenter(float factor) const {
    return {glm::mix(Center(), origin, factor), xAxis * factor, yAxis * factor, size};
}

void Parse(std::string_view text, Anchor& anchor) {
    static const std::pair<std::string_view, Vec4> kNamed[] = {
        {"center", {0.5f, 0.5f, 0.5f, 0.5f}},
        {"fill", {0, 0, 1, 1}},
        {"left", {0, 0.5f, 0, 0.5f}},
        {"right", {1, 0.5f, 1, 0.5f}},
        {"top", {0.5f, 1, 0.5f, 1}},
        {"bottom", {0.5f, 0, 0.5f, 0}},
        {"topLeft", {0, 1, 0, 1}},
        {"topRight", {1, 1, 1, 1}},
        {"bottomLeft", {0, 0, 0, 0}},
        {"bottomRight", {1, 0, 1, 0}},
        {"fillLeft", {0, 0, 0, 1}},
        {"fillRight", {1, 0, 1, 1}},
        {"fillTop", {0, 1, 1, 1}},
        {"fillBottom", {0, 0, 1, 0}},
        {"fillX", {0, 0.5f, 1, 0.5f}},
        {"fillY", {0.5f, 0, 0.5f, 1}},
    };
    const auto* named = std::ranges::find(kNamed, text, [](const auto& entry) { return entry.first; });
    if (named == std::end(kNamed) && Words(text).size() != 4) {
        ThrowExpected("a place like topLeft, center, fill or fillTop, or four numbers", text);
    }
    // In the order min x, min y, max x, max y: "fillTop" spans the whole width at height 1.
    const Vec4 edges = named == std::end(kNamed) ? Parsed<Vec4>(text) : named->second;
    anchor = {{edges.x, edges.y}, {edges.z, edges.w}};
}

}  // namespace Zorvane
