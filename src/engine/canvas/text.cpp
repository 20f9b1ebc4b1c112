/*
 * Shapes a label once, breaks it into lines for its rectangle and draws it glyph by glyph. Shaped
 * builds the Setting, SetIn refits it when the box or the font limits differ, and the measuring
 * and drawing methods work from the result. The Setting is a mutable cache, so const methods may
 * replace it, and a reference to it should not be kept. DrawLayer reads it directly and relies on
 * Draw having called SetIn.
 */
#include "engine/canvas/text.h"

#include "engine/canvas/glyph_atlas.h"
#include "engine/canvas/paragraph.h"
#include "engine/scene/fields.h"

namespace Zorvane {
namespace {

const ComponentType<Text> componentType;

// In ems.
constexpr float kLineSpacing = 1.18f;
constexpr float kBaselineDepth = 0.86f;  // below the top of a line: puts capitals in its middle
// Absorbs rounding, so that a label given exactly its PreferredSize does not wrap or shrink.
constexpr float kTolerance = 0.002f;

constexpr float kShrinkStep = 0.95f;
constexpr float kUnlimited = 1e9f;

Vec2 SizeOf(const Paragraph::Lines& block) {
    // The first line counts as 1 em and each further one as 1.18, so three lines are 3.36 ems
    // high.
    return {block.width, 1 + kLineSpacing * static_cast<float>(block.lines.size() - 1)};
}

}  // namespace

// The text as it was last set in a box, kept for as long as nothing that it depends on changes.
struct Text::Setting {
    struct Conditions {
        // Until the first Fit the defaults stand for no layout, so that an ordinary box differs
        // from them and gets one.
        Vec2 box{-1};
        float largest = 0, smallest = 0;
        bool wrap = false;

        bool operator==(const Conditions&) const = default;
    };

    explicit Setting(std::string_view text) : paragraph(text) {}

    // A change of language may give the same text other glyphs.
    bool IsCurrent() const { return fontRevision == Font::Revision(); }

    void Fit(const Conditions& wanted) {
        conditions = wanted;
        // Tries whole sizes after the first, such as 28, 26, 24 and 22, down to the smallest.
        // Lengths in ems let each try break the same glyphs again without reshaping. If even the
        // smallest fails, its lines are kept and `fits` stays false.
        for (fontSize = wanted.largest;; fontSize = std::max(wanted.smallest, std::floor(fontSize * kShrinkStep))) {
            const Vec2 room = wanted.box / fontSize + kTolerance;
            block = paragraph.Break(wanted.wrap ? room.x : kUnlimited);
            fits = !block.splitsWord && glm::all(glm::lessThanEqual(SizeOf(block), room));
            if (fits || fontSize <= wanted.smallest) return;
        }
    }

    Paragraph paragraph;
    int fontRevision = Font::Revision();
    Conditions conditions;
    Paragraph::Lines block;
    float fontSize = 0;
    bool fits = true;
};

// Defined here, where Setting is complete, as the unique_ptr needs for deleting it.
Text::Text() = default;
Text::~Text() = default;

void Text::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    // Conditions does not include the text, so a new text has to drop the whole Setting.
    setting.reset();
}

std::string Text::PlainText() const { return RichText(text).Plain(); }

std::string Text::Escape(std::string_view text) { return ReplaceAll(std::string(text), "<", "<<"); }

bool Text::CanShow(std::string_view text) {
    // Blanks and control characters need no glyph, and the tags are already gone.
    return std::ranges::all_of(RichText(text).characters, [](char32_t c) { return c <= ' ' || Font::Has(c); });
}

const Text::Setting& Text::Shaped() const {
    if (!setting || !setting->IsCurrent()) setting = std::make_unique<Setting>(text);
    return *setting;
}

const Text::Setting& Text::SetIn(Vec2 box) const {
    // May replace the Setting, so it comes before the conditions are compared.
    Shaped();
    // Without shrinking both limits are equal and Fit tries a single size. The min() keeps a small
    // label from being raised to minFontSize.
    const Setting::Conditions wanted{box, fontSize, shrink ? std::min(minFontSize, fontSize) : fontSize, wrap};
    if (setting->conditions != wanted) setting->Fit(wanted);
    return *setting;
}

Vec2 Text::PreferredSize(float maxWidth) const {
    if (text.empty()) return {0, fontSize};
    // Breaks into a block of its own, so measuring leaves the lines set for the rectangle alone.
    const Paragraph::Lines block = Shaped().paragraph.Break(wrap ? maxWidth / fontSize + kTolerance : kUnlimited);
    return SizeOf(block) * fontSize;
}

Vec2 Text::ShownSize() const { return SizeOf(SetIn(Placement::Of(node).size).block) * ShownFontSize(); }

float Text::ShownFontSize() const { return SetIn(Placement::Of(node).size).fontSize; }

bool Text::Overflows() const { return !text.empty() && !SetIn(Placement::Of(node).size).fits; }

// All the outlines go under all the faces, so that no letter's outline covers its neighbour.
void Text::Draw(const Painter& painter) {
    if (text.empty() || color.a <= 0) return;
    SetIn(painter.placement.size);
    // The shadow is the outlined shape moved down, hence the same growth as the outline.
    if (shadow > 0) DrawLayer(painter, outline, shadow, false);
    if (outline > 0) DrawLayer(painter, outline, 0, false);
    DrawLayer(painter, 0, 0, true);
}

// Works in whole pixels of the unscaled canvas, which is what the glyphs are rasterised for.
void Text::DrawLayer(const Painter& painter, float grownBy, float loweredBy, bool isFace) const {
    const float pixelsPerUnit = Placement::PixelsPerUnit();
    const float em = setting->fontSize * pixelsPerUnit;
    const Vec2 box = painter.placement.size * pixelsPerUnit;
    const Paragraph& paragraph = setting->paragraph;

    Painter pixels = painter;
    // Whole pixels keep the glyphs sharp. Dividing the axes lets everything below count in pixels,
    // while the node's rotation and scale still apply.
    pixels.placement.origin = glm::round(painter.placement.origin);
    pixels.placement.xAxis /= pixelsPerUnit;
    pixels.placement.yAxis /= pixelsPerUnit;

    const float height = SizeOf(setting->block).y * em;
    // With y up, one line of 50 pixels centred in a box of 100 has its top at 75 and its baseline
    // 43 below that, at 32.
    float baseline = (box.y - height) * align.Point().y + height - kBaselineDepth * em;
    for (const Paragraph::Line& line : setting->block.lines) {
        float pen = (box.x - line.width * em) * align.Point().x;
        for (size_t i = line.begin; i < line.end; ++i) {
            const Font::Glyph& glyph = paragraph.glyphs[i];
            // The drop is rounded on its own, so that every letter's shadow falls by the same
            // number of pixels.
            const Vec2 at = glm::round(Vec2(pen, baseline) + glyph.offset * em) - Vec2(0, std::round(loweredBy * em));
            // Has to precede the `continue` below, since a glyph without a texture still takes up
            // room.
            pen += glyph.advance * em;
            const GlyphAtlas::Entry& entry = GlyphAtlas::Find(glyph, std::max(1, RoundToInt(em)), grownBy * em);
            if (!entry.region.texture) continue;

            // A tagged colour wins over the label's. The label's own alpha is set to 1 here
            // because the next line applies it, to faces and outlines alike.
            const Color own = paragraph.text.colors[glyph.character].value_or(color.WithAlpha(1));
            const Color ink = (isFace ? own : outlineColor) * Color{.a = color.a};
            // The gradient tints fully at the baseline and fades out one em above it.
            const auto inkAt = [&](float y) { return isFace ? Lerp(ink * gradient, ink, Clamp01(y / em)) : ink; };
            pixels.Box(entry.region, {at + entry.box.min, at + entry.box.max}, inkAt(entry.box.max.y),
                       inkAt(entry.box.min.y));
        }
        baseline -= kLineSpacing * em;
    }
}

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("text", text);
    fields.Optional("fontSize", fontSize);
    fields.Optional("minFontSize", minFontSize);
    fields.Optional("shrink", shrink);
    fields.Optional("wrap", wrap);
    // Only the anchor's middle point counts, so "fill" aligns just as "center" does.
    fields.Optional("align", align);
    fields.Optional("outlineColor", outlineColor);
    fields.Optional("outline", outline);
    fields.Optional("shadow", shadow);
}

}  // namespace Zorvane
