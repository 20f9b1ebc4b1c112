#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

namespace Zorvane {

class Camera;
class DrawList;
struct Lighting;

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
// What the camera sees, with no canvas. Unless it clears to the sky, the background keeps its alpha.
Bitmap DrawToBitmap(Camera& camera, glm::ivec2 size);
// On a clear background, at the size of the list's view.
Bitmap DrawToBitmap(DrawList& list, const Lighting& lighting);
// For a canvas, in the middle of a frame: a square picture, which holds until the next call.
SpriteRegion DrawCloseUp(Camera& camera);

void CountDrawCall(int triangles);

}  // namespace Graphics
}  // namespace Zorvane
