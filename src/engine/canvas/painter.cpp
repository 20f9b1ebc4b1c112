/*
 * Takes quads from local units to the screen and adds them to the overlay. Box lists its corners
 * clockwise from the top left and goes through Quad, where position, grey, tint and blend are
 * applied.
 */
#include "engine/canvas/painter.h"

namespace Zorvane {
namespace {

Color Greyed(Color color) {
    const float light = 0.25f * color.r + 0.5f * color.g + 0.1f * color.b;
    return {light, light, light * 1.12f, color.a};
}

}  // namespace

void Painter::Quad(const Texture& texture, std::array<Overlay::Corner, 4> corners) const {
    for (Overlay::Corner& corner : corners) {
        corner.position = placement.ToScreen(corner.position);
        // The tint follows the grey, so it keeps its own hue.
        corner.color = (greyed ? Greyed(corner.color) : corner.color) * tint;
    }
    overlay.AddQuad(texture, corners, blend);
}

void Painter::Box(const SpriteRegion& region, Rect box, Color top, Color bottom) const {
    const Vec2 first = region.uvTopLeft;
    const Vec2 last = region.uvBottomRight;
    Quad(*region.texture, {{{{box.min.x, box.max.y}, first, top},
                            {box.max, {last.x, first.y}, top},
                            {{box.max.x, box.min.y}, last, bottom},
                            {box.min, {first.x, last.y}, bottom}}});
}

}  // namespace Zorvane
