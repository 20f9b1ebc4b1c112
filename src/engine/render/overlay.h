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

    Overlay();

    // The corners go round the quad; a triangle repeats its last one.
    void AddQuad(const Texture& texture, const std::array<Corner, 4>& corners, Blend blend = Blend::Normal);
    // Applies to the quads added from now on.
    void SetClip(Rect pixels) { clip = pixels; }

    void Draw() const;

    bool hidesWorld = false;

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        std::array<uint8_t, 4> color;
    };
    struct Batch {
        const Texture* texture;
        Rect clip;
        std::vector<Vertex> vertices;
    };

    Batch& BatchFor(const Texture& texture, Rect bounds);

    std::vector<Batch> batches;
    Rect clip;
    // For each small square of the screen, the last batch that draws on it.
    glm::ivec2 gridSize;
    std::vector<uint16_t> lastBatchInCell;
};

}  // namespace Zorvane
