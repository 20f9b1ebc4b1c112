/*
 * Looks up and changes an element's attributes by name, and keeps the table that leads from
 * component names to their factories.
 */
#include "engine/scene/blueprint.h"

#include <algorithm>

namespace Zorvane {
namespace {

StringMap<ComponentFactory>& Factories() {
    // Made at the first call, so that a registration during static initialization finds it ready,
    // whichever file is initialized first.
    static StringMap<ComponentFactory> factories;
    return factories;
}

}  // namespace

const std::string* Element::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    // The pointer leads into the attributes themselves, so it should not be kept across a Set.
    return found == attributes.end() ? nullptr : &found->value;
}

void Element::Set(std::string_view name, std::string value) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end()) {
        attributes.push_back({std::string(name), std::move(value)});
    } else {
        found->value = std::move(value);
    }
}

void Element::Fail(std::string_view message) const { throw ContentError(fmt::format("{}: {}", where, message)); }

// With emplace, a name that is already taken keeps its first factory.
void ComponentFactory::Register(std::string_view name, ComponentFactory factory) { Factories().emplace(name, factory); }

const ComponentFactory* ComponentFactory::Find(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : &found->second;
}

}  // namespace Zorvane
