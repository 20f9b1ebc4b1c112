#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/parse.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/node.h"

namespace Zorvane {

// Fills an object from an authored element. The object names each field once, in its `Describe`; the field's type
// decides where the value comes from:
//   a value              the attribute of that name, through `Parse`
//   Node*, component*    the node that the attribute names, or without one the node named like the field. The search
//                        tries this node and those below, then widens parent by parent. "a/b" is b below a, "." is
//                        this node. An optional field without an attribute looks no further than below this node.
//   a vector of those    the nodes that the attribute lists; without one, the children of the node named like the
//                        field, or all components of that type below it
//   a record             the child element of that name, through the record's own `Describe`
//   a vector of records  every child element of that name
class Fields {
public:
    // Throws ContentError, with file and line, for a bad value, a missing required field or a name that is no field.
    template <class Target>
    static void Read(const Element& element, Target& target, Node* node = nullptr) {
        Fields fields(&element, node);
        target.Describe(fields);
        fields.RejectUnknown();
    }
    static std::vector<std::string> NamesOf(Component& component);

    template <class T>
    void Required(std::string_view name, T& field) {
        if (Note(name) && !Fill(name, field, true)) Fail(name, "is required");
    }
    // Keeps its value when nothing is authored.
    template <class T>
    void Optional(std::string_view name, T& field) {
        if (Note(name)) Fill(name, field, false);
    }
    // The text between the element's tags.
    void Body(std::string& field) const;
    template <class T>
    void Body(T& field) const {
        try {
            if (element) Parse(element->text, field);
        } catch (const ContentError& error) {
            element->Fail(error.what());
        }
    }

private:
    Fields(const Element* element, Node* node) : element(element), node(node) {}

    template <class T>
    static constexpr bool kIsRecord = requires(T& record, Fields& fields) {
        record.Describe(fields);
    };

    template <class T>
    bool Fill(std::string_view name, T& field, bool) {
        if constexpr (kIsRecord<T>) {
            const auto children = ChildElements(name);
            if (!children.empty()) Read(*children.back(), field, node);
            return !children.empty();
        } else {
            return FillValue(name, field);
        }
    }

    template <class T>
    bool Fill(std::string_view name, std::vector<T>& list, bool) {
        if constexpr (kIsRecord<T>) {
            for (const Element* child : ChildElements(name)) Read(*child, list.emplace_back(), node);
            return !list.empty();
        } else {
            return FillValue(name, list);
        }
    }

    template <class T>
    bool Fill(std::string_view name, T*& field, bool required) {
        Node* target = NodeFor(name, required);
        if (target) field = As<T>(name, *target);
        return target != nullptr;
    }

    template <class T>
    bool Fill(std::string_view name, std::vector<T*>& list, bool required) {
        if (element->Find(name)) {
            for (Node* target : ListedNodes(name)) list.push_back(As<T>(name, *target));
        } else if (Node* group = NodeFor(name, required)) {
            if constexpr (std::is_same_v<T, Node>) {
                list = group->Children();
            } else {
                list = group->GetAllInChildren<T>();
            }
        }
        return !list.empty();
    }

    template <class T>
    bool FillValue(std::string_view name, T& field) {
        const std::string* text = element->Find(name);
        try {
            if (text) Parse(*text, field);
        } catch (const ContentError& error) {
            Fail(name, fmt::format("is wrong: {}", error.what()));
        }
        return text != nullptr;
    }

    template <class T>
    T* As(std::string_view name, Node& target) const {
        if constexpr (std::is_same_v<T, Node>) {
            return &target;
        } else {
            T* component = target.GetInChildren<T>();
            if (!component) Fail(name, fmt::format("needs a {} on or below \"{}\"", kTypeName<T>, target.name));
            return component;
        }
    }

    // False while only the names are being listed.
    bool Note(std::string_view name);
    std::vector<const Element*> ChildElements(std::string_view name) const;
    Node* NodeFor(std::string_view name, bool required) const;
    std::vector<Node*> ListedNodes(std::string_view name) const;
    Node* Resolve(std::string_view name, std::string_view path) const;
    void RejectUnknown() const;
    [[noreturn]] void Fail(std::string_view name, std::string_view problem) const;

    const Element* element;
    Node* node;
    std::vector<std::string_view> names;
};

}  // namespace Zorvane
