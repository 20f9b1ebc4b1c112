#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/names.h"
#include "engine/base/parse.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Zorvane {

// One element of a content file, with its styles and parameters filled in.
struct Element {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string tag;
    std::string where;  // "file:line"
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    std::string text;

    const std::string* Find(std::string_view name) const;
    void Set(std::string_view name, std::string value);
    [[noreturn]] void Fail(std::string_view message) const;
};

struct ComponentFactory {
    std::unique_ptr<Component> (*make)();
    uint8_t phases;

    static void Register(std::string_view name, ComponentFactory factory);
    static const ComponentFactory* Find(std::string_view name);
};

// Lets templates name a component class. Declare one in the class's source file:
//     static const ComponentType<UILobby> componentType;
template <class T>
struct ComponentType {
    ComponentType() {
        const auto make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        ComponentFactory::Register(kTypeName<T>, {make, PhasesOf<T>()});
    }
};

// A node as it was authored, ready to be built any number of times.
struct Blueprint {
    std::string name;
    std::string tag;
    Layer layer;
    bool active = true;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    std::vector<Element> components;
    std::vector<Blueprint> children;
};

}  // namespace Zorvane
