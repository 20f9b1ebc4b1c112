/*
 * Rewrites the elements of a file into plain ones: values and styles are filled in, conditions and
 * loops carried out, and macros replaced by their bodies. Expand handles one element and reaches
 * its children through ExpandChildren, adding the results to the caller's list. A Scope carries
 * the parameters, the file whose declarations apply and the content for slots. What a use contains
 * is expanded in its user's scope, before ExpandMacro opens a fresh one for the body.
 */
#include "engine/scene/markup_expansion.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/base/shutdown.h"
#include "engine/scene/fields.h"
#include "engine/scene/markup_source.h"
#include "engine/system/resources.h"

namespace Zorvane::Markup {
namespace {

// Counts macros inside one another. ExpandFile uses up one level for the file itself, which leaves
// 39 for the macros in it.
constexpr int kDeepestNesting = 40;

struct Library {
    StringMap<Source> sources;
    Declarations kits;
};

Library library;

const AtShutdown forgetLibrary([] { library = {}; });

struct Scope {
    const Source* source;
    StringMap<std::string> parameters;
    std::vector<Element>* slotContent = nullptr;  // what the user of the macro put inside its tag
    int depth = 0;
};

const Source& Open(std::string_view path) {
    if (const auto found = library.sources.find(path); found != library.sources.end()) return found->second;
    Source& source = library.sources.emplace(path, Source{Source::Read(fmt::format("{}.xml", path))}).first->second;
    // Done once the source is in the map, since macros and styles point to the elements they come
    // from.
    Declare(source, source.declarations);
    return source;
}

// A file's own declarations come before the kits'.
template <class Value>
const Value* Lookup(StringMap<Value> Declarations::*kind, std::string_view name, const Scope& scope) {
    for (const Declarations* declarations : {&scope.source->declarations, &std::as_const(library.kits)}) {
        if (const auto found = (declarations->*kind).find(name); found != (declarations->*kind).end()) {
            return &found->second;
        }
    }
    return nullptr;
}

std::string ValueOf(std::string_view name, const Element& at, const Scope& scope) {
    if (const auto found = scope.parameters.find(name); found != scope.parameters.end()) return found->second;
    const std::string* constant = Lookup(&Declarations::constants, name, scope);
    if (!constant) at.Fail(fmt::format("${} is neither a parameter nor a constant", name));
    return *constant;
}

// "$(i * 120 - 60)": numbers and names between blanks, worked from left to right.
std::string Calculate(std::string_view expression, const Element& at, const Scope& scope) {
    const auto words = Words(expression);
    const auto number = [&](std::string_view word) {
        return Parsed<float>(std::isalpha(word.front()) ? ValueOf(word, at, scope) : std::string(word));
    };
    // Operands and operators alternate, so a proper expression has an odd number of words. An
    // empty one has none and fails here, before front().
    if (words.size() % 2 == 0) at.Fail(fmt::format("cannot work out \"{}\"", expression));
    // With i = 2, "i * 120 - 60" goes 2, 240, 180. There is no precedence: "1 + 2 * 3" is 9.
    float result = number(words.front());
    for (size_t i = 1; i < words.size(); i += 2) {
        const float operand = number(words[i + 1]);
        switch (words[i].front()) {
            case '+': result += operand; break;
            case '-': result -= operand; break;
            case '*': result *= operand; break;
            case '/': result /= operand; break;
            default: at.Fail(fmt::format("cannot work out \"{}\"", expression));
        }
    }
    return fmt::to_string(result);
}

// Knows $name, ${name}, $(expression) and $$ for a plain dollar sign. Inserted values are not
// searched for further signs.
std::string Substitute(std::string_view text, const Element& at, const Scope& scope) {
    std::string result;
    for (size_t sign = text.find('$'); sign != std::string_view::npos; sign = text.find('$')) {
        result += text.substr(0, sign);
        text.remove_prefix(sign + 1);
        size_t length = 1;
        if (text.starts_with('$')) {
            result += '$';
        } else if (text.starts_with('{') || text.starts_with('(')) {
            // For "{hp}/9" the closing bracket is at 3, so length is 4, the name is the 2
            // characters from 1, and "/9" remains. Without a bracket, npos + 1 wraps to 0.
            length = text.find_first_of("})") + 1;
            if (length == 0) at.Fail("a bracket after $ is not closed");
            result += (text.front() == '{' ? ValueOf : Calculate)(text.substr(1, length - 2), at, scope);
        } else {
            // A bare name ends at the first character that is no letter or digit: "$hp_max" looks
            // up "hp".
            length = std::ranges::find_if_not(text, [](unsigned char c) { return std::isalnum(c); }) - text.begin();
            result += ValueOf(text.substr(0, length), at, scope);
        }
        text.remove_prefix(length);
    }
    return result += text;
}

// Styles first, in their order, and the element's own attributes over them.
void CopyAttributes(const Element& from, const Scope& scope, Element& to) {
    if (const std::string* styles = from.Find("style")) {
        const std::string names = Substitute(*styles, from, scope);
        for (std::string_view name : Words(names)) {
            const auto* style = Lookup(&Declarations::styles, name, scope);
            if (!style) from.Fail(fmt::format("there is no style \"{}\"", name));
            // A style may name further styles, whose values go in before its own. With style="Big
            // Red", Red wins where both set an attribute.
            CopyAttributes(**style, scope, to);
        }
    }
    for (const auto& [name, value] : from.attributes) {
        const bool isDirective = name == "style" || name == "if" || name == "unless";
        // A style's "name" identifies it and must not become the name of the element that uses it.
        if (!isDirective && !(from.tag == "Style" && name == "name")) to.Set(name, Substitute(value, from, scope));
    }
}

bool IsWanted(const Element& element, const Scope& scope) {
    const auto holds = [&](const std::string& condition) {
        const std::string value = Substitute(condition, element, scope);
        // Any other text holds, "0" included.
        return !value.empty() && value != "false";
    };
    const std::string* when = element.Find("if");
    const std::string* unless = element.Find("unless");
    return (!when || holds(*when)) && (!unless || !holds(*unless));
}

void ExpandChildren(const Element& parent, const Scope& scope, std::vector<Element>& output);

// A component that the node already has is amended instead of doubled.
void AddChild(Element& node, Element child) {
    const auto twin = std::ranges::find(node.children, child.tag, &Element::tag);
    // Only components are merged; a second node is added beside the first.
    if (twin == node.children.end() || !ComponentFactory::Find(child.tag)) {
        node.children.push_back(std::move(child));
        return;
    }
    for (auto& [name, value] : child.attributes) twin->Set(name, std::move(value));
    std::ranges::move(child.children, std::back_inserter(twin->children));
    if (!child.text.empty()) twin->text = std::move(child.text);
}

// What the use sets beyond the parameters, and what it holds beyond the slots, goes to the body's first element.
void ExpandMacro(Macro macro, Element use, const Scope& outer, std::vector<Element>& output) {
    if (outer.depth == kDeepestNesting) use.Fail("this includes itself");
    // The body does not see its user's parameters. Slots take their elements out of use.children,
    // which is this call's own copy.
    Scope inner{.source = macro.source, .slotContent = &use.children, .depth = outer.depth + 1};
    for (const auto& [name, fallback] : macro.element->attributes) {
        if (name == "tag") continue;
        const std::string* given = use.Find(name);
        // Defaults are worked out in order and may refer to earlier parameters: with width="100"
        // height="$width", a use with width="200" gets height 200.
        inner.parameters[name] = given ? *given : Substitute(fallback, *macro.element, inner);
    }
    const size_t first = output.size();
    ExpandChildren(*macro.element, inner, output);
    if (output.size() == first) use.Fail("this expands to nothing");

    // Taken only now, as the output may have moved its elements while growing.
    Element& top = output[first];
    top.where = use.where;
    for (auto& [name, value] : use.attributes) {
        if (!inner.parameters.contains(name)) top.Set(name, std::move(value));
    }
    for (Element& child : use.children) AddChild(top, std::move(child));
}

// A named slot takes the elements that ask for it; the nameless one takes all other nodes. Its own content is a
// default.
void FillSlot(const Element& slot, const Scope& scope, std::vector<Element>& output) {
    if (!scope.slotContent) slot.Fail("<Slot> belongs in a <Define> or a <Template>");
    const std::string* name = slot.Find("name");
    const size_t before = output.size();
    std::vector<Element> rest;
    // With "keep", a copy of the content is put back afterwards, so that another slot, or the next
    // turn of a Repeat, can take the same elements.
    const auto kept = slot.Find("keep") ? std::optional(*scope.slotContent) : std::nullopt;
    for (Element& element : *scope.slotContent) {
        const std::string* wanted = element.Find("slot");
        const bool fits = name ? wanted && *wanted == *name : !wanted && element.tag == "Node";
        // The attribute has done its work; left in, it would reach Compile as a field of the node.
        if (fits) std::erase_if(element.attributes, [](const auto& attribute) { return attribute.name == "slot"; });
        (fits ? output : rest).push_back(std::move(element));
    }
    *scope.slotContent = kept.value_or(std::move(rest));
    if (output.size() == before) ExpandChildren(slot, scope, output);
}

// The loop holds the children as written, to be expanded anew on each turn; settings holds the
// attributes after substitution. The scope is a copy, so the index and item end with the loop.
void ExpandRepeat(const Element& loop, const Element& settings, Scope scope, std::vector<Element>& output) {
    std::vector<std::string> items;
    if (const std::string* each = settings.Find("each")) Parse(*each, items);
    // The count cuts or extends the list: with two items, count="3" adds a turn whose item is
    // empty, and count="1" drops the second. A negative count gives no turns.
    if (const std::string* count = settings.Find("count")) items.resize(std::max(0, Parsed<int>(*count)));
    const std::string* indexName = settings.Find("index");
    for (size_t i = 0; i < items.size(); ++i) {
        scope.parameters[indexName ? *indexName : "i"] = fmt::to_string(i);
        if (settings.Find("each")) scope.parameters["item"] = items[i];
        ExpandChildren(loop, scope, output);
    }
}

Macro Included(Element& use) {
    const auto file = std::ranges::find(use.attributes, "file", &Element::Attribute::name);
    if (file == use.attributes.end()) use.Fail("<Include> needs a file");
    if (!Resources::Locate(file->value + ".xml")) use.Fail(fmt::format("there is no file {}.xml", file->value));
    const Source& source = Open(file->value);
    // Otherwise "file" would be passed on to the first element of the included body.
    use.attributes.erase(file);
    return {&source.root, &source};
}

void Expand(const Element& written, const Scope& scope, std::vector<Element>& output) {
    // Comes first, so that nothing else in an unwanted element is evaluated; a macro that uses
    // itself can end this way.
    if (IsDeclaration(written) || !IsWanted(written, scope)) return;
    if (written.tag == "Slot") return FillSlot(written, scope, output);

    Element element{.tag = written.tag, .where = written.where, .text = written.text};
    CopyAttributes(written, scope, element);
    // Comes before the children are expanded, because their $i has no value yet.
    if (written.tag == "Repeat") return ExpandRepeat(written, element, scope, output);

    ExpandChildren(written, scope, element.children);
    if (written.tag == "Include") {
        const Macro macro = Included(element);
        ExpandMacro(macro, std::move(element), scope, output);
    } else if (const Macro* macro = Lookup(&Declarations::defines, written.tag, scope)) {
        ExpandMacro(*macro, std::move(element), scope, output);
    } else {
        output.push_back(std::move(element));
    }
}

void ExpandChildren(const Element& parent, const Scope& scope, std::vector<Element>& output) {
    for (const Element& child : parent.children) Expand(child, scope, output);
}

}  // namespace

std::vector<Element> ExpandKits() {
    std::vector<const Source*> kits;
    for (std::filesystem::path file : Resources::List("kit", ".xml")) {
        kits.push_back(&Open(file.replace_extension().string()));
        Declare(*kits.back(), library.kits);
    }
    std::vector<Element> elements;
    // All kits are declared by now, so they can use one another's declarations in any order.
    for (const Source* kit : kits) ExpandChildren(kit->root, {.source = kit}, elements);
    return elements;
}

Element ExpandFile(std::string_view path) {
    const Source& source = Open(path);
    Element root{.tag = source.root.tag, .where = source.root.where};
    // The root serves as a macro with an empty use: its attributes are parameters at their
    // defaults, and its slots show their own content.
    ExpandMacro({&source.root, &source}, {.where = root.where}, {.source = &source}, root.children);
    return root;
}

}  // namespace Zorvane::Markup
