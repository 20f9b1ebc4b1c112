#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/blueprint.h"

// The first of the two passes over a file. It replaces every parameter, style, define, include and loop, and leaves
// plain <Node> and component elements.
namespace Zorvane::Markup {

// What the kits hold besides declarations. From then on, what they declare is known to every file.
std::vector<Element> ExpandKits();

// The file's root, with its expanded contents as children.
Element ExpandFile(std::string_view path);

}  // namespace Zorvane::Markup
