#pragma once

#include <cstdint>
#include <string_view>

namespace Zorvane {

// Sorts nodes for physics and cameras. The names are authored in a kit: <Layers names="Player Obstacles"/>.
struct Layer {
    int index = 0;  // 0 is "Default"

    // Throws ContentError for a name that no kit declares.
    static Layer Named(std::string_view name);
    static void Declare(std::string_view name);

    bool operator==(const Layer&) const = default;
};

struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    // Names between blanks, or "All".
    static LayerMask Named(std::string_view names);

    bool Contains(Layer layer) const { return (bits >> layer.index & 1) != 0; }
    bool operator==(const LayerMask&) const = default;
};

inline void Parse(std::string_view text, Layer& layer) { layer = Layer::Named(text); }
inline void Parse(std::string_view text, LayerMask& mask) { mask = LayerMask::Named(text); }

}  // namespace Zorvane
