#pragma once

#include <string>
#include <string_view>

#include "engine/scene/blueprint.h"

namespace Zorvane::Markup {

struct Source;

// A <Define>, or a template file that is included: parameters with their defaults, and a body.
struct Macro {
    const Element* element;
    const Source* source;
};

struct Declarations {
    StringMap<Macro> defines;
    StringMap<const Element*> styles;
    StringMap<std::string> constants;
};

// One file as it is written, before any parameter is filled in.
struct Source {
    Element root;
    Declarations declarations;

    static Element Read(const std::string& file);
};

bool IsDeclaration(const Element& element);
// Adds what the source declares at its top to `declarations`.
void Declare(const Source& source, Declarations& declarations);

}  // namespace Zorvane::Markup
