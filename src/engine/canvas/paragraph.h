#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/font.h"

namespace Zorvane {

// A text with its tags read: "<color=#rrggbb>" and "</color>" nest, "<<" is a "<", and anything else is plain.
struct RichText {
    explicit RichText(std::string_view tagged);

    std::string Plain() const;

    std::u32string characters;
    std::vector<std::optional<Color>> colors;  // one for each character
};

// A shaped text that can be broken into lines of any width. Lengths are in ems.
class Paragraph {
public:
    struct Line {
        size_t begin = 0, end = 0;  // glyphs, without the blanks at the end
        float width = 0;
    };
    struct Lines {
        std::vector<Line> lines;
        float width = 0;
        bool splitsWord = false;  // one was longer than a line
    };

    explicit Paragraph(std::string_view tagged) : text(tagged), glyphs(Font::Shape(text.characters)) {}

    Lines Break(float width) const;

    const RichText text;
    const std::vector<Font::Glyph> glyphs;

private:
    char32_t CharacterOf(size_t glyph) const { return text.characters[glyphs[glyph].character]; }
    bool StartsCluster(size_t glyph) const { return glyphs[glyph].character != glyphs[glyph - 1].character; }
    Line TrimmedLine(size_t begin, size_t end) const;
};

}  // namespace Zorvane
