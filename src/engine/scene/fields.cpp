/*
 * Finds what an element has to offer for the fields that an object describes. Note collects each
 * name on the way, NodeFor and ListedNodes turn names into nodes, and RejectUnknown compares the
 * element with the collected names at the end, once Describe has run.
 */
#include "engine/scene/fields.h"

#include <algorithm>

namespace Zorvane {
namespace {

Node* SelfOrBelow(Node& node, std::string_view name) {
    return name == "." || node.name == name ? &node : node.Find(name);
}

}  // namespace

std::vector<std::string> Fields::NamesOf(Component& component) {
    // Without an element, Note returns false, so Required and Optional collect names and leave the
    // fields alone.
    Fields fields(nullptr, nullptr);
    component.Describe(fields);
    return {fields.names.begin(), fields.names.end()};
}

void Fields::Body(std::string& field) const {
    if (element) field = element->text;
}

bool Fields::Note(std::string_view name) {
    names.push_back(name);
    return element != nullptr;
}

std::vector<const Element*> Fields::ChildElements(std::string_view name) const {
    std::vector<const Element*> matches;
    for (const Element& child : element->children) {
        if (child.tag == name) matches.push_back(&child);
    }
    return matches;
}

Node* Fields::NodeFor(std::string_view name, bool required) const {
    // An empty attribute means no node: an optional field keeps its value, a required one fails.
    if (const std::string* path = element->Find(name)) return path->empty() ? nullptr : Resolve(name, *path);
    return required ? Resolve(name, name) : SelfOrBelow(*node, name);
}

std::vector<Node*> Fields::ListedNodes(std::string_view name) const {
    std::vector<Node*> nodes;
    for (const std::string& path : Parsed<std::vector<std::string>>(*element->Find(name))) {
        nodes.push_back(Resolve(name, path));
    }
    return nodes;
}

Node* Fields::Resolve(std::string_view name, std::string_view path) const {
    const auto steps = Split(path, '/');
    Node* found = nullptr;
    // Only the first step climbs through the parents. For "a/b" the nearest "a" is final: if it
    // has no "b", the search fails, even if a farther "a" has one.
    for (Node* scope = node; scope && !found; scope = scope->Parent()) found = SelfOrBelow(*scope, steps.front());
    for (size_t i = 1; found && i < steps.size(); ++i) found = found->Find(steps[i]);
    if (!found) Fail(name, fmt::format("finds no node called \"{}\"", path));
    return found;
}

void Fields::RejectUnknown() const {
    const auto check = [&](std::string_view name) {
        if (std::ranges::count(names, name) == 0) Fail(name, fmt::format("is unknown; try {}", fmt::join(names, ", ")));
    };
    for (const auto& attribute : element->attributes) check(attribute.name);
    for (const Element& child : element->children) check(child.tag);
}

void Fields::Fail(std::string_view name, std::string_view problem) const {
    element->Fail(fmt::format("{}.{} {}", element->tag, name, problem));
}

}  // namespace Zorvane
