#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace Zorvane::Art {

// One sprite as SVG. Its size and border are in canvas units.
struct Drawing {
    std::string name;
    std::string svg;
    Vec2 size;
    Vec4 border;
    float density;  // pixels per unit
    // Drawn in turn with the others of its kind in every frame, which takes one call only if they share a page.
    bool staple = false;
};

// Every SVG file, and every icon of the XML lists, below `folder`. Throws ContentError.
std::vector<Drawing> CollectDrawings(const std::filesystem::path& folder, const std::filesystem::path& iconShapes);

}  // namespace Zorvane::Art
