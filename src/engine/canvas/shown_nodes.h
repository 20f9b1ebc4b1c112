#pragma once

#include <vector>

#include "engine/canvas/placement.h"

namespace Zorvane {

// A node on a canvas, with all that it inherits from the nodes above it.
struct ShownNode {
    Node* node = nullptr;
    Placement placement;  // as it is drawn
    Placement touchArea;  // the same, but a control does not shrink from under the finger that presses it
    Rect clip;
    Color tint;
    bool greyed = false;
    bool interactable = true;
    bool blocksTaps = true;
};

// Every active node of the running canvases, from back to front, but for the cells of a list that are scrolled well
// out of sight. Nothing is kept between calls, so a canvas costs only when it is drawn or touched.
std::vector<ShownNode> ShownNodes();

}  // namespace Zorvane
