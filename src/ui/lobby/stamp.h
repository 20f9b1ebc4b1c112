#pragma once

#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace Zorvane {

// An active copy of a list's inactive pattern, at the end of the same list.
template <std::derived_from<Component> Item>
Item* Stamp(const Item& pattern, std::string name) {
    Node* copy = Duplicate(*pattern.node, pattern.node->Parent());
    copy->name = std::move(name);
    copy->SetActive(true);
    return copy->Get<Item>();
}

}  // namespace Zorvane
