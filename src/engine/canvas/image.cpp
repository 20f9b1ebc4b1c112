/*
 * Draws an image as quads in the local units of its rectangle. Image::Draw leaves out what cannot
 * show, then draws the outline as shifted copies in one colour and the image itself after them.
 * Each goes through a short-lived ImageMesh, which chooses between a sector, nine slices, tiles
 * and a single cut quad. All four end in the Painter, which takes local positions to the screen.
 */
#include "engine/canvas/image.h"

#include "engine/scene/fields.h"

namespace Zorvane {
namespace {

const ComponentType<Image> imageType;
const ComponentType<Outline> outlineType;

constexpr int kOutlineCopies = 8;

// Turns one image into quads, in one pair of colours. A "part" is a rectangle in fractions of the sprite, with y up.
class ImageMesh {
public:
    ImageMesh(const Image& image, const Painter& painter, Color top, Color bottom)
        : image(image),
          painter(painter),
          region((image.sprite ? image.sprite : Sprite::Named("white")).Region()),
          size(painter.placement.size),
          top(top),
          bottom(bottom) {}

    void Draw() const {
        if (!region.texture) return;
        // The order decides which setting wins: a radial fill draws even a bordered sprite whole,
        // and borders make `fit` irrelevant.
        if (image.fill == Image::Fill::Radial) return DrawSector(Fitted());
        if (image.sprite && image.sprite.Border() != Vec4(0)) return DrawSliced(Filled({Vec2(0), size}));
        if (image.sprite && image.fit == Image::Fit::Tile) return DrawTiles(Filled({Vec2(0), size}));
        // A covering sprite is larger than the rectangle, so the rectangle is the window onto it.
        // Otherwise the window is the fitted box, and in both cases the fill shortens the window
        // alone.
        DrawCut(Fitted(), Filled(image.fit == Image::Fit::Cover ? Rect{Vec2(0), size} : Fitted()));
    }

private:
    Rect Fitted() const {
        if (!image.sprite || image.fit == Image::Fit::Stretch) return {Vec2(0), size};
        // For a 50 by 50 sprite in 200 by 100, `room` is (4, 2). Contain scales by 2 and leaves 50
        // free on the left and right; Cover scales by 4, and `spare` is -50 in y, so the box
        // reaches past the rectangle.
        const Vec2 room = size / image.sprite.Size();
        const float scale = image.fit == Image::Fit::Cover ? std::max(room.x, room.y) : std::min(room.x, room.y);
        const Vec2 spare = (size - image.sprite.Size() * scale) * 0.5f;
        return {spare, size - spare};
    }

    Rect Filled(Rect box) const {
        if (image.fill == Image::Fill::None) return box;
        const int axis = image.fill == Image::Fill::Horizontal ? 0 : 1;
        // The lower edge stays put: a box from 50 to 150 at a fill of 0.25 ends at 75.
        box.max[axis] = glm::mix(box.min[axis], box.max[axis], Clamp01(image.fillAmount));
        return box;
    }

    // Parts count y upwards but the region starts at its top, hence the flip.
    Vec2 UvAt(Vec2 part) const { return glm::mix(region.uvTopLeft, region.uvBottomRight, Vec2(part.x, 1 - part.y)); }
    Color ColorAt(float y) const { return Lerp(bottom, top, y / size.y); }

    void DrawPart(Rect part, Rect box) const {
        if (box.max.x <= box.min.x || box.max.y <= box.min.y) return;
        const SpriteRegion piece{region.texture, UvAt({part.min.x, part.max.y}), UvAt({part.max.x, part.min.y})};
        painter.Box(piece, box, ColorAt(box.max.y), ColorAt(box.min.y));
    }

    // What shows through `window` of a sprite that covers `whole`.
    void DrawCut(Rect whole, Rect window) const {
        // The window becomes fractions of the whole, so the sprite is cut, not squeezed: 0 to 100
        // out of -50 to 150 shows 0.25 to 0.75.
        DrawPart({(window.min - whole.min) / whole.Size(), (window.max - whole.min) / whole.Size()}, window);
    }

    void DrawTiles(Rect box) const {
        // At least one unit, or a scale of zero would keep the loops below from advancing.
        const Vec2 tile = glm::max(image.sprite.Size() * image.spriteScale, 1.0f);
        for (Vec2 at(0); at.y < box.max.y; at.y += tile.y) {
            for (at.x = 0; at.x < box.max.x; at.x += tile.x) {
                DrawCut({at, at + tile}, {at, glm::min(at + tile, box.max)});
            }
        }
    }

    // Borders that do not fit shrink together, so that round corners stay round.
    void DrawSliced(Rect box) const {
        const Vec4 border = image.sprite.Border();
        const Vec2 low(border.x, border.y);
        const Vec2 high(border.z, border.w);
        const Vec2 room = size / glm::max(low + high, 0.001f);
        // The first term is one scale for both axes; the second shrinks an axis further when the
        // fill leaves less than its two borders. With borders of 30 all round in 100 by 40, the
        // scale is 0.67 and they take 20 each. Filled to a quarter of the width, x drops to 0.42,
        // and two borders of 12.5 make up the 25.
        const Vec2 scale = glm::min(Vec2(std::min({image.spriteScale, room.x, room.y})), room * box.Size() / size);
        const Vec2 edges[] = {box.min, box.min + low * scale, box.max - high * scale, box.max};
        const Vec2 parts[] = {Vec2(0), low / image.sprite.Size(), 1.0f - high / image.sprite.Size(), Vec2(1)};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                if (image.hollow && x == 1 && y == 1) continue;
                DrawPart({{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}},
                         {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}});
            }
        }
    }

    // A triangle for each eighth of a turn, from the centre to the edge of the box.
    void DrawSector(Rect box) const {
        const auto corner = [&](Vec2 part) {
            const Vec2 position = glm::mix(box.min, box.max, part);
            return Overlay::Corner{position, UvAt(part), ColorAt(position.y)};
        };
        const auto onEdge = [&](float turns) {
            const Vec2 ray(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
            // Dividing by the longer side pushes the ray out to the edge of the box. At 0.125
            // turns both sides are equal, which gives the top right corner; steps of an eighth are
            // what let the triangles reach the corners.
            return corner(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
        };
        const float end = Clamp01(image.fillAmount);
        for (float turns = 0; turns < end; turns += 0.125f) {
            const Overlay::Corner last = onEdge(std::min(turns + 0.125f, end));
            // A quad needs four corners, so the last is repeated and its second triangle has no
            // area.
            painter.Quad(*region.texture, {corner(Vec2(0.5f)), onEdge(turns), last, last});
        }
    }

    const Image& image;
    const Painter& painter;
    SpriteRegion region;
    Vec2 size;
    Color top, bottom;
};

}  // namespace

void Image::Draw(const Painter& painter) {
    const Placement& placement = painter.placement;
    // The size is a divisor further on, so an empty rectangle must stop here.
    if (color.a <= 0 || placement.size.x <= 0 || placement.size.y <= 0 || std::isnan(fillAmount)) return;

    if (const auto* outline = node->Get<Outline>(); outline && outline->IsEnabled()) {
        // Takes on the alpha of the image, so that the rim fades along with it.
        const Color rim = outline->color.WithAlpha(outline->color.a * color.a);
        for (int i = 0; i < kOutlineCopies; ++i) {
            const float angle = 2 * kPi * static_cast<float>(i) / kOutlineCopies;
            Painter shifted = painter;
            // Only the origin moves, by `width` local units, in steps of 45 degrees.
            shifted.placement.origin = placement.ToScreen(outline->width * Vec2(std::cos(angle), std::sin(angle)));
            ImageMesh(*this, shifted, rim, rim).Draw();
        }
    }
    Painter blended = painter;
    if (additive) blended.blend = Overlay::Blend::Additive;
    ImageMesh(*this, blended, color, color * gradient).Draw();
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("sprite", sprite);
    fields.Optional("fill", fill);
    fields.Optional("fillAmount", fillAmount);
    fields.Optional("fit", fit);
    fields.Optional("spriteScale", spriteScale);
    fields.Optional("hollow", hollow);
    fields.Optional("additive", additive);
    fields.Optional("blocksTaps", blocksTaps);
}

float* Image::AnimatedProperty(std::string_view name) {
    // Here "fill" is the amount, while the field of that name in Describe is the direction.
    return name == "fill" ? &fillAmount : Graphic::AnimatedProperty(name);
}

void Outline::Describe(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("width", width);
}

}  // namespace Zorvane
