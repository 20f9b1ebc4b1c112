#pragma once

#include "engine/render/bitmap.h"

namespace Zorvane {

// A picture with a depth buffer to draw into instead of the screen. With samples, its edges come out smooth.
class RenderTarget {
public:
    explicit RenderTarget(glm::ivec2 size, int samples = 0);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    glm::ivec2 Size() const { return size; }
    // What is drawn from now on goes here.
    void Use() const;
    // The screen must be of the same size. What is drawn from then on goes to the screen.
    void CopyToScreen() const;
    // Only without samples. At half the size, each pixel the mean of four.
    Bitmap ReadHalved() const;

private:
    glm::ivec2 size;
    unsigned framebuffer = 0;
    unsigned colorAndDepth[2]{};
};

}  // namespace Zorvane
