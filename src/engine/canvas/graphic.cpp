/*
 * Names the two shared colours as optional fields and gives a pointer to a channel of `color` by
 * name, or null for other names.
 */
#include "engine/canvas/graphic.h"

#include "engine/scene/fields.h"

namespace Zorvane {

void Graphic::Describe(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("gradient", gradient);
}

float* Graphic::AnimatedProperty(std::string_view name) {
    if (name == "red") return &color.r;
    if (name == "green") return &color.g;
    if (name == "blue") return &color.b;
    if (name == "alpha") return &color.a;
    return nullptr;
}

}  // namespace Zorvane
