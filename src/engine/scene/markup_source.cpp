/*
 * Turns an XML file into a tree of Elements that remember their file and line, and sorts top-level
 * declarations into maps by name. Read builds the tree, and Declare then walks the children of a
 * source's root. The maps of defines and styles point into that tree, so the Source must stay
 * where it is for as long as the Declarations are in use.
 */
#include "engine/scene/markup_source.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/system/resources.h"

namespace Zorvane::Markup {
namespace {

// Elements are met in the order of the text, so the count of lines only ever moves forwards.
struct LineCounter {
    const std::string& file;
    const std::string& text;
    ptrdiff_t offset = 0;
    ptrdiff_t line = 1;

    std::string At(ptrdiff_t target) {
        target = std::clamp(target, offset, std::ssize(text));
        line += std::count(text.begin() + offset, text.begin() + target, '\n');
        offset = target;
        return fmt::format("{}:{}", file, line);
    }
};

Element Convert(pugi::xml_node xml, LineCounter& lines) {
    Element element{.tag = xml.name(), .where = lines.At(xml.offset_debug()), .text = xml.text().get()};
    for (pugi::xml_attribute attribute : xml.attributes()) {
        if (element.Find(attribute.name())) element.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
        element.attributes.push_back({attribute.name(), attribute.value()});
    }
    // Children come after `where` is taken, because the counter cannot go back to the parent's
    // line.
    for (pugi::xml_node child : xml.children()) {
        if (child.type() == pugi::node_element) element.children.push_back(Convert(child, lines));
    }
    return element;
}

template <class Value>
void Add(StringMap<Value>& declared, const Element& element, const std::string* name, Value value) {
    if (!name) element.Fail(fmt::format("this <{}> has no name", element.tag));
    // emplace leaves an existing entry alone and returns false, which is how a duplicate is
    // noticed.
    if (!declared.emplace(*name, std::move(value)).second) element.Fail(fmt::format("\"{}\" is declared twice", *name));
}

}  // namespace

Element Source::Read(const std::string& file) {
    const auto text = Resources::Read(file);
    if (!text) throw ContentError(fmt::format("there is no file {}", file));
    LineCounter lines{file, *text};
    pugi::xml_document document;
    // load_buffer parses a copy, so the newlines in `text` are still there to be counted.
    const pugi::xml_parse_result result = document.load_buffer(text->data(), text->size());
    if (!result) throw ContentError(fmt::format("{}: {}", lines.At(result.offset), result.description()));
    return Convert(document.document_element(), lines);
}

bool IsDeclaration(const Element& element) {
    return element.tag == "Define" || element.tag == "Style" || element.tag == "Constants";
}

void Declare(const Source& source, Declarations& declarations) {
    for (const Element& element : source.root.children) {
        if (element.tag == "Define") {
            Add(declarations.defines, element, element.Find("tag"), Macro{&element, &source});
        } else if (element.tag == "Style") {
            Add(declarations.styles, element, element.Find("name"), &element);
        } else if (element.tag == "Constants") {
            // Each attribute is a constant of its own: <Constants a="1" b="2"/> adds two entries.
            for (const auto& [name, value] : element.attributes) Add(declarations.constants, element, &name, value);
        }
    }
}

}  // namespace Zorvane::Markup
