#pragma once

#include "engine/render/bitmap.h"

namespace Zorvane {

// A picture on the graphics card, held with premultiplied alpha; (0, 0) is its top left corner. It can exist only
// while something is drawing.
class Texture {
public:
    enum class Sampling { Smooth, Mipmapped, Repeating };

    explicit Texture(Bitmap bitmap, Sampling sampling = Sampling::Smooth);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    glm::ivec2 Size() const { return size; }
    // On a mipmapped texture, the place and size are multiples of four.
    void Paste(Bitmap bitmap, glm::ivec2 topLeft);
    // From the render target in use, which must be of its size. That leaves it upside down.
    void CopyFromTarget();
    void Bind(int unit = 0) const;

private:
    unsigned id = 0;
    glm::ivec2 size;
    Sampling sampling;
};

}  // namespace Zorvane
