/*
 * Rasterizes a glyph at its first request and keeps the picture in a texture page, so that a later
 * request for the same key costs one lookup. Find makes the key and, on a miss, has Add copy the
 * picture into the last page. Entries point at pages, so both are dropped together, and a
 * reference from Find must not outlive that.
 */
#include "engine/canvas/glyph_atlas.h"

#include <deque>

#include "engine/base/shutdown.h"
#include "engine/render/texture.h"

namespace Zorvane::GlyphAtlas {
namespace {

constexpr int kPageSize = 1024;
constexpr size_t kMostPages = 6;
constexpr float kOutlineSteps = 4;  // per pixel

// Pictures are packed in rows, from the top of the last page down.
struct Atlas {
    // A deque leaves its earlier elements in place as it grows, which the pointers in the regions
    // rely on.
    std::deque<Texture> pages;
    glm::ivec2 next{0};
    int rowHeight = 0;
    std::unordered_map<uint64_t, Entry> entries;
};

Atlas atlas;

const AtShutdown forgetGlyphs([] { atlas = {}; });

SpriteRegion Add(const Bitmap& bitmap) {
    if (bitmap.pixels.empty() || std::max(bitmap.size.x, bitmap.size.y) > kPageSize) return {};
    if (atlas.next.x + bitmap.size.x > kPageSize) atlas.next = {0, atlas.next.y + std::exchange(atlas.rowHeight, 0)};
    if (atlas.pages.empty() || atlas.next.y + bitmap.size.y > kPageSize) {
        atlas.pages.emplace_back(Bitmap::Blank(glm::ivec2(kPageSize)));
        atlas.next = {0, 0};
        atlas.rowHeight = 0;
    }
    const glm::ivec2 at = atlas.next;
    atlas.pages.back().Paste(bitmap, at);
    atlas.next.x += bitmap.size.x;
    atlas.rowHeight = std::max(atlas.rowHeight, bitmap.size.y);
    return {&atlas.pages.back(), Vec2(at) / Vec2(kPageSize), Vec2(at + bitmap.size) / Vec2(kPageSize)};
}

}  // namespace

const Entry& Find(const Font::Glyph& glyph, int pixelsPerEm, float outline) {
    // Rounded to quarters of a pixel, so that nearly equal outlines share an entry: 1.3 gives 5
    // steps and is drawn as 1.25.
    const auto steps = static_cast<uint16_t>(RoundToInt(outline * kOutlineSteps));
    const auto key = std::bit_cast<uint64_t>(std::array{glyph.face, glyph.index, uint16_t(pixelsPerEm), steps});
    const auto [entry, isNew] = atlas.entries.try_emplace(key);
    if (isNew) {
        const Font::GlyphPicture picture = Font::Rasterize(glyph, pixelsPerEm, steps / kOutlineSteps);
        const Vec2 size(picture.bitmap.size);
        const Vec2 bottomLeft = Vec2(picture.topLeft) - Vec2(0, size.y);
        entry->second = {Add(picture.bitmap), {bottomLeft, bottomLeft + size}};
    }
    return entry->second;
}

void Trim() {
    if (atlas.pages.size() > kMostPages) atlas = {};
}

}  // namespace Zorvane::GlyphAtlas
