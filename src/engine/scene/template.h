#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace Zorvane {

class Node;
struct Blueprint;

// An authored object that can be made any number of times. Cheap to copy; empty by default.
class Template {
public:
    Template() = default;
    // The path below content/, without ".xml". Throws ContentError.
    static Template Load(std::string_view path);

    explicit operator bool() const { return blueprint != nullptr; }
    bool operator==(const Template&) const = default;
    // The name of its top node, which is the file's name unless the file gives another.
    const std::string& Name() const;

    Node* Instantiate(Node* parent = nullptr) const;
    Node* Instantiate(Vec3 position, Quat rotation) const;
    // No hook runs until the caller activates it.
    Node* InstantiateInactive(Node* parent) const;

private:
    const Blueprint* blueprint = nullptr;
};

inline void Parse(std::string_view text, Template& value) { value = text.empty() ? Template() : Template::Load(text); }

// Another node like `original` as it was authored, whatever has happened to it since, and as active as it is now.
Node* Duplicate(const Node& original, Node* parent);

}  // namespace Zorvane
