/*
 * Turns expanded elements into blueprints and keeps them, along with the kits' elements, in one
 * library. Compile sorts a node's children into components and child nodes, and hands each
 * attribute either to the node or to one of its components. LoadKits has to run before Load reads
 * a file that names a kit's layers or uses its declarations.
 */
#include "engine/scene/markup.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/base/shutdown.h"
#include "engine/scene/fields.h"
#include "engine/scene/markup_expansion.h"

// The second pass over a file: compiles its expanded elements into a blueprint.

namespace Zorvane::Markup {
namespace {

struct Library {
    StringMap<std::vector<Element>> kitElements;
    StringMap<Blueprint> blueprints;
    StringMap<std::vector<std::string>> fieldNames;
};

Library library;

const AtShutdown forgetLibrary([] { library = {}; });

std::set<std::string, std::less<>>& KitTags() {
    // KitTag objects may register from other source files during static initialization, so the set
    // is created on first use.
    static std::set<std::string, std::less<>> tags{"Layers"};
    return tags;
}

bool HasField(const Element& component, std::string_view field) {
    auto [entry, isNew] = library.fieldNames.try_emplace(component.tag);
    // A component is made just to list its fields and is gone after this statement; the names are
    // copies.
    if (isNew) entry->second = Fields::NamesOf(*ComponentFactory::Find(component.tag)->make());
    return std::ranges::count(entry->second, field) > 0;
}

// "color" goes to the first component that has such a field, "Text.color" to the Text.
void ForwardToComponent(const Element& node, const Element::Attribute& attribute, std::vector<Element>& components) {
    const auto parts = Split(attribute.name, '.');
    for (Element& component : components) {
        // For "Text.color" only the tag is compared; whether Text has a "color" shows when its
        // fields are read.
        if (parts.size() == 2 ? component.tag == parts.front() : HasField(component, attribute.name)) {
            return component.Set(parts.back(), attribute.value);
        }
    }
    node.Fail(fmt::format("neither this node nor its components have a field \"{}\"", attribute.name));
}

struct NodeFields {
    Blueprint& blueprint;

    static bool Has(std::string_view name) {
        constexpr std::string_view kNames[] = {"name", "tag", "layer", "active", "position", "rotation", "scale"};
        return std::ranges::count(kNames, name) > 0;
    }

    void Describe(Fields& fields) {
        fields.Optional("name", blueprint.name);
        fields.Optional("tag", blueprint.tag);
        fields.Optional("layer", blueprint.layer);
        fields.Optional("active", blueprint.active);
        fields.Optional("position", blueprint.position);
        fields.Optional("rotation", blueprint.rotation);
        fields.Optional("scale", blueprint.scale);
    }
};

Blueprint Compile(Element node, Layer parentLayer) {
    // The parent's layer stays unless the node names its own.
    Blueprint blueprint{.layer = parentLayer};
    for (Element& child : node.children) {
        if (child.tag == "Node") continue;
        if (!ComponentFactory::Find(child.tag)) child.Fail(fmt::format("<{}> is no component or define", child.tag));
        blueprint.components.push_back(child);
    }

    // Holds the node's own attributes alone, because Read rejects names that NodeFields does not
    // describe.
    Element own{.tag = node.tag, .where = node.where};
    for (const auto& attribute : node.attributes) {
        if (NodeFields::Has(attribute.name)) {
            own.attributes.push_back(attribute);
        } else {
            ForwardToComponent(node, attribute, blueprint.components);
        }
    }
    NodeFields fields{blueprint};
    Fields::Read(own, fields);

    // Child nodes come last, since they inherit the layer that Read has just settled.
    for (Element& child : node.children) {
        if (child.tag == "Node") blueprint.children.push_back(Compile(std::move(child), blueprint.layer));
    }
    return blueprint;
}

Blueprint Read(std::string_view path) {
    Element root = ExpandFile(path);
    std::vector<Element>& nodes = root.children;

    // The scene's root becomes the holder node that Builder::BuildScene takes apart.
    if (root.tag == "Scene") return Compile({.tag = "Node", .where = root.where, .children = std::move(nodes)}, {});
    if (root.tag != "Template" || nodes.size() != 1 || nodes.front().tag != "Node") {
        root.Fail("expected a <Scene>, or a <Template> with one node");
    }
    // A template "ui/Lobby" names its node "Lobby" by default.
    if (!nodes.front().Find("name")) nodes.front().Set("name", std::filesystem::path(path).filename());
    return Compile(std::move(nodes.front()), {});
}

}  // namespace

KitTag::KitTag(std::string_view tag) { KitTags().emplace(tag); }

void LoadKits() {
    for (Element& element : ExpandKits()) {
        if (!KitTags().contains(element.tag)) element.Fail(fmt::format("<{}> does not belong in a kit", element.tag));
        library.kitElements[element.tag].push_back(std::move(element));
    }
    // Layer indices follow the order of the kits and of the names in them.
    for (const Element& layers : KitElements("Layers")) {
        if (!layers.Find("names")) layers.Fail("<Layers> needs names");
        for (std::string_view name : Words(*layers.Find("names"))) Layer::Declare(name);
    }
}

const Blueprint& Load(std::string_view path) {
    if (const auto found = library.blueprints.find(path); found != library.blueprints.end()) return found->second;
    // Read comes first, so a file that fails leaves no entry. Nodes keep pointers to their
    // blueprints, so entries must stay in place.
    return library.blueprints.emplace(path, Read(path)).first->second;
}

// A tag without elements gets an empty list here, so there is always one to refer to.
const std::vector<Element>& KitElements(std::string_view tag) { return library.kitElements[std::string(tag)]; }

const Element& KitElement(std::string_view tag, std::string_view name) {
    // The first match wins; elements without a name are passed over.
    for (const Element& element : KitElements(tag)) {
        if (const std::string* its = element.Find("name"); its && *its == name) return element;
    }
    throw ContentError(fmt::format("no kit has a <{}> called \"{}\"", tag, name));
}

}  // namespace Zorvane::Markup
