#pragma once

#include "engine/canvas/graphic.h"
#include "engine/render/sprite.h"

namespace Zorvane {

// A sprite over its rectangle, sliced when the sprite has borders; a plain colour without one.
class Image : public Graphic {
public:
    // From the left, from the bottom, or clockwise from the top. A sliced sprite gets shorter; any other is cut.
    enum class Fill { None, Horizontal, Vertical, Radial };
    // For a sprite without borders. All but `Stretch` keep its proportions.
    enum class Fit { Stretch, Contain, Cover, Tile };

    void Describe(Fields& fields) override;
    float* AnimatedProperty(std::string_view name) override;
    void Draw(const Painter& painter) override;

    Sprite sprite;
    Fill fill = Fill::None;
    float fillAmount = 1;
    Fit fit = Fit::Stretch;
    float spriteScale = 1;  // of the borders, or of the tiles
    bool hollow = false;    // leaves out the middle of a sliced sprite
    bool additive = false;
    bool blocksTaps = false;
};

// A dark rim around the shape of the Image on its node. Disabling hides it.
class Outline : public Component {
public:
    void Describe(Fields& fields) override;

    Color color{0, 0, 0, 1};
    float width = 2;
};

}  // namespace Zorvane
