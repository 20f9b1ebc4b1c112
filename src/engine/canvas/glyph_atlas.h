#pragma once

#include "engine/canvas/font.h"
#include "engine/render/sprite.h"

// The glyphs drawn lately, each at the size in pixels at which it is shown. Only while drawing.
namespace Zorvane::GlyphAtlas {

struct Entry {
    SpriteRegion region;  // without a texture for a blank
    Rect box;             // pixels from the pen
};

const Entry& Find(const Font::Glyph& glyph, int pixelsPerEm, float outline);
// Starts afresh once it has grown large. Call it between frames.
void Trim();

}  // namespace Zorvane::GlyphAtlas
