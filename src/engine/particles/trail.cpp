/*
 * Records where the node has been as a list of aging points and joins neighbors into quads that
 * face the viewer. Points are added and dropped once a frame, after which Bounds and Draw only
 * read them.
 */
#include "engine/particles/trail.h"

#include <algorithm>

#include "engine/particles/particle_recipe.h"
#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"

namespace Zorvane {
namespace {

constexpr float kShortestSpan = 0.1f;

const ComponentType<Trail> componentType;

}  // namespace

void Trail::Describe(Fields& fields) {
    fields.Required("sprite", sprite);
    fields.Optional("life", life);
    fields.Optional("width", width);
    fields.Optional("taper", taper);
    fields.Optional("colors", colors);
    fields.Optional("additive", additive);
    fields.Optional("order", order);
}

void Trail::OnDisable() {
    Renderer::OnDisable();
    // Otherwise the ribbon would run from the old place to wherever the node is enabled again.
    Clear();
}

void Trail::OnLateFrame(float dt) {
    // Age reaches 1 after `life` seconds: at 0.3, a frame of 0.03 adds 0.1.
    for (Point& point : points) point.age += dt / life;
    std::erase_if(points, [](const Point& point) { return point.age > 1; });
    const Vec3 head = node->Position();
    // A node that has moved less than the shortest span adds nothing, so the ribbon's end can lag
    // slightly behind it.
    if (points.empty() || glm::distance(points.back().position, head) >= kShortestSpan) points.push_back({head, 0});
}

Sphere Trail::Bounds() const {
    Sphere bounds{node->Position(), 0};
    for (const Point& point : points) {
        bounds.radius = std::max(bounds.radius, glm::distance(bounds.center, point.position) + width);
    }
    return bounds;
}

void Trail::Draw(DrawList& list) const {
    const float halfWidth = width * ScaleOf(node->WorldMatrix()).x / 2;
    const auto edge = [&](size_t i, float side) {
        const auto [position, age] = points[i];
        // The direction runs between both neighbors, or to the only one at an end. It depends on
        // the point alone, so adjoining quads share an edge without a gap.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        const Vec3 across = Normalized(glm::cross(along, list.view.axes[2])) * halfWidth * taper.Evaluate(age);
        return DrawList::Corner{position + across * side, {side / 2 + 0.5f, age}, ColorAlong(colors, age)};
    };
    for (size_t i = 1; i < points.size(); ++i) {
        list.quads.push_back({sprite, {edge(i - 1, -1), edge(i, -1), edge(i, 1), edge(i - 1, 1)}, additive, order});
    }
}

}  // namespace Zorvane
