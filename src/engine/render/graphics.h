#pragma once

#include "engine/render/bitmap.h"

namespace Zorvane {

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

struct Screenshot {
    Bitmap picture;
    DrawStats stats;
};

// Needs a Window. Drawing changes nothing that the game can see.
namespace Graphics {

// The cameras, then the canvases.
DrawStats DrawFrame();
// Draws a frame and reads it back.
Screenshot Capture();

void CountDrawCall(int triangles);

}  // namespace Graphics
}  // namespace Zorvane
