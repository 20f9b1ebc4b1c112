#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/canvas/graphic.h"

namespace Zorvane {

// An outlined label that wraps and shrinks to fit its rectangle. It is shaped only when it is drawn or measured.
class Text : public Graphic {
public:
    Text();
    ~Text() override;

    // Understands <color=#rrggbb>...</color>.
    void SetText(std::string_view value);
    const std::string& GetText() const { return text; }
    // Without its tags.
    std::string PlainText() const;
    // Makes text from outside, such as a player's name, show letter for letter.
    static std::string Escape(std::string_view text);
    // Whether the fonts have every character.
    static bool CanShow(std::string_view text);

    // The room that it takes at its full font size, in lines no wider than that.
    Vec2 PreferredSize(float maxWidth) const;
    // The room that it takes in its rectangle, and the font size that it has shrunk to there.
    Vec2 ShownSize() const;
    float ShownFontSize() const;
    // Even at its smallest it sticks out of its rectangle, or has a word split over two lines.
    bool Overflows() const;

    void Describe(Fields& fields) override;
    void Draw(const Painter& painter) override;

    float fontSize = 28;
    float minFontSize = 10;
    bool shrink = true;
    bool wrap = true;
    Anchor align;
    Color outlineColor = Color::FromBytes(30, 24, 64);
    float outline = 0.09f;  // in ems
    float shadow = 0.07f;   // in ems, straight down

private:
    struct Setting;

    const Setting& Shaped() const;
    const Setting& SetIn(Vec2 box) const;
    void DrawLayer(const Painter& painter, float grownBy, float loweredBy, bool isFace) const;

    std::string text;
    mutable std::unique_ptr<Setting> setting;
};

}  // namespace Zorvane
