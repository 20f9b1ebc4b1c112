#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/bitmap.h"

// The game's one typeface: the main font, and behind it the fonts for the scripts that it lacks.
namespace Zorvane::Font {

// Lengths are in ems.
struct Glyph {
    uint16_t face = 0;
    uint16_t index = 0;
    uint32_t character = 0;  // the place in the text of the first character of its cluster
    float advance = 0;
    Vec2 offset{0};
};

// White, with the shape in its alpha.
struct GlyphPicture {
    Bitmap bitmap;
    glm::ivec2 topLeft{0};  // from the pen, with y up
};

// The language of the texts, as a tag such as "ja", "ko", "zh-Hans" or "zh-Hant". Han characters take its forms;
// those of any other language take the Simplified Chinese ones. A text shaped before a change keeps its glyphs.
void SetLanguage(std::string_view tag);
// Changes with every change of language that may shape a text differently.
int Revision();

bool Has(char32_t character);
std::vector<Glyph> Shape(std::u32string_view text);
// Grown by `outline` pixels on every side.
GlyphPicture Rasterize(const Glyph& glyph, int pixelsPerEm, float outline);

}  // namespace Zorvane::Font
