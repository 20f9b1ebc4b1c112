#pragma once

#include <span>
#include <string>

#include "data/quality.h"
#include "engine/base/math.h"
#include "engine/render/sprite.h"

namespace Zorvane {

class Node;
class Text;

// How the screens show a quality.
namespace QualityLook {

Sprite Background(Quality quality);
Color Tint(Quality quality);
// Translated.
std::string Name(Quality quality);

// Writes its name in its colour.
void Label(Text& label, Quality quality);
// Of one node for each quality, leaves only that one's active.
void Pick(std::span<Node* const> nodes, Quality quality);

}  // namespace QualityLook

}  // namespace Zorvane
