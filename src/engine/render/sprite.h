#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace Zorvane {

class Texture;

// Where a sprite's pixels are.
struct SpriteRegion {
    const Texture* texture = nullptr;
    Vec2 uvTopLeft, uvBottomRight;
};

// A named picture. Cheap to copy; empty by default. Its pixels are loaded only when it is first drawn.
class Sprite {
public:
    Sprite() = default;
    // Throws ContentError for an unknown name.
    static Sprite Named(std::string_view name);
    // Empty for an unknown name.
    static Sprite Find(std::string_view name);
    // Adds a sprite that is not in the atlas. `paint` runs once, when it is first drawn.
    static void Declare(std::string name, Vec2 size, std::function<SpriteRegion()> paint);

    explicit operator bool() const { return entry != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    // In canvas units.
    Vec2 Size() const;
    // The left, bottom, right and top edges that keep their size when the sprite is stretched.
    Vec4 Border() const;
    // Only while drawing. An empty sprite is plain white.
    SpriteRegion Region() const;

    struct Entry;

private:
    Entry* entry = nullptr;
};

inline void Parse(std::string_view text, Sprite& sprite) { sprite = text.empty() ? Sprite() : Sprite::Named(text); }

}  // namespace Zorvane
