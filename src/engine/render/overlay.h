#pragma once

#include <array>
#include <vector>

#include "engine/base/math.h"

namespace Zorvane {

class Texture;

// The flat pictures of one frame, drawn over the world from first to last. Positions are screen pixels.
class Overlay {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Color color;
    };
    enum class Blend { Normal, Additive };

    // The corners go round the quad; a triangle repeats its last one. Quads share a draw call for as long as the clip
    // rectangle stays the same and they use no more than a few textures between them.
    void AddQuad(const Texture& texture, const std::array<Corner, 4>& corners, Blend blend = Blend::Normal);
    // Applies to the quads added from now on.
    void SetClip(Rect pixels);

private:
    friend class OverlayPass;

    static constexpr size_t kTexturesPerBatch = 4;

    struct Vertex {
        Vec2 position;
        Vec2 uv;
        std::array<uint8_t, 4> color;
        float textureSlot;
    };
    struct Batch {
        std::vector<const Texture*> textures;
        Rect clip;
        size_t quadCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    Rect clip{{0, 0}, {1e5f, 1e5f}};
};

}  // namespace Zorvane
