#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/blueprint.h"

// Reads scenes, templates and kits; docs/markup.md describes the language. Every failure is a ContentError.
namespace Zorvane::Markup {

// Reads every file below content/kit/. What they declare is known to all other files.
void LoadKits();

// Read once and kept until the engine ends. The path is below content/, without ".xml".
const Blueprint& Load(std::string_view path);

// The kits' elements with that tag, for the parts of the engine that have assets of their own, such as <Clip>.
const std::vector<Element>& KitElements(std::string_view tag);
// The one among them whose "name" is that.
const Element& KitElement(std::string_view tag, std::string_view name);

// Allows a tag at the top of a kit. Declare one beside the code that reads those elements.
struct KitTag {
    explicit KitTag(std::string_view tag);
};

}  // namespace Zorvane::Markup
