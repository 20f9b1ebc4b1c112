/*
 * Draws a repeating layer of props that seems to have no end. The first Draw scatters one square
 * repeat, and every Draw then shifts copies of that pattern and wraps them round the point the
 * camera looks at. The stored pattern itself never moves.
 */
#include "match/arena/sky_drift.h"

#include "engine/base/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/fields.h"
#include "engine/system/clock.h"

namespace Zorvane {
namespace {

const ComponentType<SkyDrift> componentType;

// The side of one repeat: so much wider than any view that nothing is seen to wrap round.
constexpr float kSpan = 44;

}  // namespace

void SkyDrift::Describe(Fields& fields) {
    fields.Required("variants", variants);
    fields.Optional("rows", rows);
    fields.Optional("height", height);
    fields.Optional("speed", speed);
    fields.Optional("follow", follow);
}

Sphere SkyDrift::Bounds() const { return {node->Position(), kSpan}; }

void SkyDrift::scatter() const {
    const Props props(variants);
    // The seed is the row count, so layers with equal rows get the same layout.
    RandomStream random(rows);
    for (int i = 0; i < rows * rows; ++i) {
        // With 4 rows the grid step is 44 / 4 = 11, and a prop strays at most 4.4 from its grid
        // point.
        const Vec2 spot =
            (Vec2(i % rows, i / rows) + random.InsideUnitCircle() * 0.4f) * kSpan / static_cast<float>(rows);
        const Vec3 size(random.Range(0.7f, 1.2f));
        const Quat turn = AngleAxis(random.Range(-25.0f, 25.0f), kUp);
        pattern.push_back({props.Pick(random), MeshBuilder::Place({spot.x, height, spot.y}, size, turn)});
    }
}

void SkyDrift::Draw(DrawList& list) const {
    if (pattern.empty()) scatter();
    const Vec3 eye = list.view.position, ahead = list.view.axes[2];
    // The point where the line of sight meets the layer's height. The view must not be level, or
    // `ahead.y` would be 0.
    const Vec3 focus = eye + ahead * ((height - eye.y) / ahead.y);
    const Vec3 shift = focus * follow + kRight * (speed * Clock::Time());
    // A copy is moved, or the shift would add up from frame to frame.
    for (PlacedProp prop : pattern) {
        for (const int axis : {0, 2}) {
            float& coordinate = prop.matrix[3][axis];
            // Keeps each prop within 22 of the focus on both axes. With focus and shift at 0, a
            // coordinate of 30 becomes -14.
            coordinate = focus[axis] + std::remainder(coordinate + shift[axis] - focus[axis], kSpan);
        }
        prop.Draw(list);
    }
}

}  // namespace Zorvane
