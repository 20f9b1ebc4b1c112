#pragma once

#include <optional>
#include <string_view>

#include "engine/base/math.h"
#include "engine/render/sprite.h"

namespace Zorvane {

class Fields;

// How one shape is coloured. Shapes that differ only in paint share a draw call.
struct Paint {
    Color color;                  // see-through when its alpha is below 1
    std::optional<Color> bottom;  // the colour fades to this one at the form's foot
    float glow = 0;               // 1 ignores the light
    float gloss = 0;              // the strength of the highlight
    float bubble = 0;             // 1 is clear in the middle and solid at the edge
    bool additive = false;

    bool IsOpaque() const { return !additive && bubble == 0 && color.a >= 1 && bottom.value_or(color).a >= 1; }
    void Describe(Fields& fields);
};

// A kit's <Material>: a pattern that repeats across the world and darkens the shapes that name it. A change shows on
// all of them. Cheap to copy; empty by default.
class Material {
public:
    Material() = default;
    // Throws ContentError.
    static Material Named(std::string_view name);

    explicit operator bool() const { return pattern != nullptr; }
    bool operator==(const Material&) const = default;

    // The only property is "_MainTex".
    void SetTexture(std::string_view property, Sprite texture);
    Sprite MainTexture() const { return pattern->texture; }
    // The units that one repeat covers.
    float Tile() const { return pattern->tile; }
    // Units a second, for water.
    Vec2 Flow() const { return pattern->flow; }

    struct Pattern {
        Sprite texture;
        float tile = 4;
        Vec2 flow{0};

        void Describe(Fields& fields);
    };

private:
    Pattern* pattern = nullptr;
};

inline void Parse(std::string_view text, Material& value) { value = text.empty() ? Material() : Material::Named(text); }

}  // namespace Zorvane
