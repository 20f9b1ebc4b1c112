/*
 * Registers a sprite for each portrait element and paints it later, when the sprite's callback
 * runs. Painting loads the template's model, fits a view around it, draws it to a bitmap, inks an
 * outline and stores the result in a cell of a shared texture page. Pages fill in order and their
 * cells are not reused until shutdown clears them.
 */
#include "engine/render/portraits.h"

#include <list>

#include "engine/base/shutdown.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/markup.h"
#include "engine/system/resources.h"

namespace Zorvane {
namespace {

constexpr int kCellPixels = 288;
constexpr int kCellsAcross = 7;
constexpr float kCanvasSize = 192;
// The remaining 8 percent leaves about 11 of the 288 pixels free on each side of the longer
// extent, enough for the 4.5 pixel outline.
constexpr float kFilledShare = 0.92f;
constexpr float kOutlinePixels = 4.5f;
constexpr int kOutlineSamples = 20;
constexpr Lighting kStudio{.toSun{-0.45f, 0.62f, -0.65f}, .shade{0.78f, 0.7f, 0.85f}};

const Markup::KitTag portraitTag("Portrait");

// A list, because sprite regions point at their page and must survive the adding of further pages.
std::list<Texture> pages;
int usedCells = 0;

const AtShutdown releasePages([] {
    pages.clear();
    // Without this, the next Store would take a cell in the middle of a page that is gone.
    usedCells = 0;
});

struct Portrait {
    std::string name;
    std::string model;
    Vec3 turn{-8, 200, 0};
    Color outline = Color::FromBytes(36, 26, 69);
    std::optional<Vec3> center;
    float span = 2;

    void Describe(Fields& fields) {
        fields.Required("name", name);
        fields.Required("template", model);
        fields.Optional("turn", turn);
        fields.Optional("outline", outline);
        fields.Optional("center", center);
        fields.Optional("span", span);
    }

    // About the model's own y axis first, so that the other two angles tip it as seen by the viewer.
    Mat4 Rotation() const { return glm::mat4_cast(FromEuler({turn.x, 0, turn.z}) * FromEuler({0, turn.y, 0})); }
};

View Frame(const Portrait& portrait, const Model& model) {
    const Mat4 rotation = portrait.Rotation();
    View view{.halfHeight = portrait.span / 2, .pixels = Vec2(kCellPixels)};
    // A given center turns off the fitting, and `span` is then the height in view. A model without
    // pieces goes the same way, as its bounds would stay infinite.
    if (portrait.center || model.pieces.empty()) {
        view.position = rotation * Vec4(portrait.center.value_or(Vec3(0)), 1);
        return view;
    }
    Vec3 low(INFINITY), high(-INFINITY);
    for (const Model::Piece& piece : model.pieces) {
        const Mat4 matrix = rotation * piece.matrix;
        const Vec3 scale = ScaleOf(matrix);
        for (const Mesh::Vertex& vertex : piece.form.At(Fineness::Medium)->vertices) {
            const Vec3 point = matrix * Vec4(vertex.PositionAtScale(scale), 1);
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    view.position = (low + high) * 0.5f;
    // The cell is square, so the longer of width and height decides: an extent of 3 by 2 gives 3 /
    // 2 / 0.92, about 1.63.
    view.halfHeight = std::max(high.x - low.x, high.y - low.y) / 2 / kFilledShare;
    return view;
}

// Like the icons' ink, it sets the picture off from any background.
Bitmap Outlined(const Bitmap& picture, Color ink) {
    std::vector<glm::ivec2> ring;
    for (int i = 0; i < kOutlineSamples; ++i) {
        const float angle = 2 * kPi * i / kOutlineSamples;
        ring.emplace_back(glm::round(Vec2(std::cos(angle), std::sin(angle)) * kOutlinePixels));
    }
    // Alpha is read from `picture` and written to `result`; otherwise fresh ink would count as
    // picture and spread along the scan.
    Bitmap result = picture;
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            uint8_t* pixel = result.At(x, y);
            if (pixel[3] == 255) continue;
            uint8_t nearby = 0;
            for (const glm::ivec2& offset : ring) {
                const glm::ivec2 at = glm::clamp(offset + glm::ivec2(x, y), glm::ivec2(0), picture.size - 1);
                nearby = std::max(nearby, picture.At(at.x, at.y)[3]);
            }
            const float own = pixel[3] / 255.0f;
            // The ink lies beneath the picture and shows only through what the picture leaves
            // open. With half coverage, opaque ink and an opaque neighbour, own and inked are both
            // 0.5: the pixel turns opaque and mixes the two colours equally.
            const float inked = nearby / 255.0f * ink.a * (1 - own);
            // Also avoids dividing zero by zero where neither picture nor ink is present.
            if (inked == 0) continue;
            const Color color = Lerp(ink, Color::FromBytes(pixel[0], pixel[1], pixel[2]), own / (own + inked));
            const Vec4 bytes = Vec4(color.r, color.g, color.b, own + inked) * 255.0f;
            for (int channel = 0; channel < 4; ++channel) pixel[channel] = static_cast<uint8_t>(bytes[channel]);
        }
    }
    return result;
}

SpriteRegion Store(const Bitmap& picture) {
    // A page holds 49 cells, so the 50th picture gets cell 0 of a new page. Cell 9 is at column 2,
    // row 1, which starts at pixel (576, 288).
    const int cell = usedCells++ % (kCellsAcross * kCellsAcross);
    if (cell == 0)
        pages.emplace_back(Bitmap::Blank(glm::ivec2(kCellPixels * kCellsAcross)), Texture::Sampling::Mipmapped);
    const glm::ivec2 place{cell % kCellsAcross, cell / kCellsAcross};
    pages.back().Paste(picture, place * kCellPixels);
    return {&pages.back(), Vec2(place) / Vec2(kCellsAcross), Vec2(place + 1) / Vec2(kCellsAcross)};
}

SpriteRegion PaintPortrait(const Portrait& portrait) {
    const Model model = Model::Load(portrait.model);
    DrawList list(Frame(portrait, model));
    for (const Model::Piece& piece : model.pieces) {
        // The model is turned rather than the view, so the light falls from the same side of the
        // picture whatever the turn.
        list.Add(piece.form.At(Fineness::Finest), portrait.Rotation() * piece.matrix, piece.paint);
    }
    return Store(Outlined(Graphics::DrawToBitmap(list, kStudio), portrait.outline));
}

}  // namespace

void DeclarePortraits() {
    for (const Element& element : Markup::KitElements("Portrait")) {
        Portrait portrait;
        Fields::Read(element, portrait);
        // Checked now, so that a wrong name shows up at declaration and not when the picture is
        // painted.
        if (!Resources::Locate(portrait.model + ".xml")) element.Fail("there is no such template");
        // Captured by value, since the loop's portrait is gone by the time the callback runs.
        Sprite::Declare(portrait.name, Vec2(kCanvasSize), [portrait] { return PaintPortrait(portrait); });
    }
}

}  // namespace Zorvane
