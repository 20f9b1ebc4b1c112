#pragma once

namespace Zorvane {

class DrawList;
struct Lighting;

// Draws into the current target, whose depth it clears first: what is solid, the sky behind it if asked for, the
// see-through shapes, and last the sprites.
void DrawWorld(DrawList& list, const Lighting& lighting, bool withSky);

}  // namespace Zorvane
