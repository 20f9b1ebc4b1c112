/*
 * Gathers the sprites as SVG text: drawings stored as SVG files are taken as they are, and icons
 * listed in XML are composed from an installed shape, colours and an optional badge.
 * CollectDrawings walks the folder and hands each SVG file to ReadDrawing and each icon element to
 * DrawIcon. An icon's settings come from its own attributes or the nearest enclosing element that
 * has them. Nothing is rasterized here; the size and density of a drawing tell the caller how many
 * pixels to make.
 */
#include "art/drawings.h"

#include <algorithm>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/base/parse.h"
#include "engine/system/files.h"

namespace Zorvane::Art {
namespace {

namespace fs = std::filesystem;

// Sharp at 1080 lines; the canvas has 720.
constexpr float kDefaultDensity = 1.5f;

// The installed shapes fill a square of 512; so do the badges.
constexpr std::pair<std::string_view, std::string_view> kBadges[] = {
    {"square", R"(<rect x="14" y="14" width="484" height="484" rx="104")"},
    {"circle", R"(<circle cx="256" cy="256" r="242")"},
    {"shield", R"(<path d="M256 16 470 78V270Q470 420 256 496 42 420 42 270V78Z")"},
    {"hexagon", R"(<path d="M256 16 466 136V376L256 496 46 376V136Z")"},
};

// Each channel is expected between 0 and 1 and is padded to two digits, so pure red becomes
// #ff0000. Alpha is dropped.
std::string Hex(Color color) {
    return fmt::format("#{:02x}{:02x}{:02x}", RoundToInt(color.r * 255), RoundToInt(color.g * 255),
                       RoundToInt(color.b * 255));
}

// The coordinates are those of the 512 square and not of the painted element, so a shape made of
// several paths gets one continuous run of colour instead of one per path.
std::string Gradient(std::string_view id, Color top, Color bottom) {
    return fmt::format(R"(<linearGradient id="{}" gradientUnits="userSpaceOnUse" x1="0" y1="40" x2="0" y2="472">)"
                       R"(<stop stop-color="{}"/><stop offset="1" stop-color="{}"/></linearGradient>)",
                       id, Hex(top), Hex(bottom));
}

// An icon takes what it does not set from the groups around it.
const char* Inherited(pugi::xml_node node, const char* attribute, const char* fallback) {
    // The search starts at the icon itself, so its own value wins. An attribute that is present
    // but empty ends the search too: badge="" takes an icon out of its group's badge. The text
    // returned belongs to the document, or is the fallback.
    for (; node; node = node.parent()) {
        if (node.attribute(attribute)) return node.attribute(attribute).value();
    }
    return fallback;
}

std::string Badge(std::string_view form, Color color, std::string_view ink) {
    const auto* badge = std::ranges::find(kBadges, form, [](const auto& entry) { return entry.first; });
    if (badge == std::end(kBadges)) ThrowExpected("square, circle, shield or hexagon", form);
    // The entries of kBadges are elements left open, and each gets its paint and closing here,
    // once for the body and once for a pale inner rim. The rim is scaled by .92 and moved by 20.5
    // to stay centred: 256 * .92 + 20.5 = 256.02. For pure red, the gradient runs from (1, .25,
    // .25) to (.73, .015, .075).
    return Gradient("badge", Lerp(color, {1, 1, 1}, 0.25f), Lerp(color, {0.1f, 0.05f, 0.25f}, 0.3f)) +
           fmt::format(R"svg({0} fill="url(#badge)" stroke="{1}" stroke-width="22"/>)svg"
                       R"svg({0} fill="none" stroke="#fff" stroke-opacity=".3" stroke-width="14")svg"
                       R"svg( transform="translate(20.5 20.5) scale(.92)"/>)svg",
                       badge->second, ink);
}

Drawing DrawIcon(pugi::xml_node icon, const nlohmann::json& shapes) {
    const std::set<std::string_view> known = {"name", "shape", "color", "to", "ink", "badge", "form", "size", "turn"};
    // Checks the icon's own attributes, so a misspelt one stops the build instead of being
    // ignored. Those of the groups around it are not checked.
    for (pugi::xml_attribute attribute : icon.attributes()) {
        if (!known.contains(attribute.name()))
            ThrowExpected(fmt::format("{}", fmt::join(known, ", ")), attribute.name());
    }
    const std::string shape = Inherited(icon, "shape", "");
    if (!shape.empty() && !shapes.contains(shape)) ThrowExpected("the name of an installed icon", shape);
    const char* top = Inherited(icon, "color", "#fff");
    const std::string_view ink = Inherited(icon, "ink", "#241a45");
    const std::string_view badge = Inherited(icon, "badge", "");
    const float size = Parsed<float>(Inherited(icon, "size", "88"));

    std::string body = badge.empty() ? "" : Badge(Inherited(icon, "form", "square"), Parsed<Color>(badge), ink);
    if (!shape.empty()) {
        // Without "to", both ends have the same colour and the paint is flat.
        body += Gradient("paint", Parsed<Color>(top), Parsed<Color>(Inherited(icon, "to", top)));
        // The shape is drawn twice: first with a wide stroke in ink, then with the gradient on
        // top, which leaves about half of the stroke showing as an outline. It turns around the
        // centre of the square and is smaller on a badge, to leave the badge a margin. The shape's
        // own currentColor fills are removed because they would win over the fill of the group.
        body += fmt::format(
            R"svg(<g transform="translate(256 256) rotate({0}) scale({1}) translate(-256 -256)">)svg"
            R"svg(<g fill="{2}" stroke="{2}" stroke-width="46">{3}</g><g fill="url(#paint)">{3}</g></g>)svg",
            Inherited(icon, "turn", "0"), badge.empty() ? 0.9f : 0.68f, ink,
            ReplaceAll(shapes[shape]["body"], R"(fill="currentColor")", ""));
    }
    return {
        icon.attribute("name").value(),
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 512 512" stroke-linejoin="round">{}</svg>)",
                    body),
        Vec2(size), Vec4(0), kDefaultDensity};
}

// The name is the file's stem without its folder, so files of the same name in two folders collide
// later, when the atlas is indexed. Width and height are read as canvas units, and the border is 0
// unless data-border is set.
Drawing ReadDrawing(const fs::path& file, pugi::xml_node svg) {
    return {file.stem(),
            *ReadFile(file),
            {Parsed<float>(svg.attribute("width").value()), Parsed<float>(svg.attribute("height").value())},
            Parsed<Vec4>(svg.attribute("data-border").as_string("0")),
            svg.attribute("data-density").as_float(kDefaultDensity)};
}

}  // namespace

std::vector<Drawing> CollectDrawings(const fs::path& folder, const fs::path& iconShapes) {
    const nlohmann::json shapes = std::move(nlohmann::json::parse(std::ifstream(iconShapes))["icons"]);
    std::vector<Drawing> drawings;
    // The set sorts the paths, since a directory iterator promises no order; the drawings then
    // come in the same order on each run.
    for (const fs::path& file : std::set<fs::path>(fs::recursive_directory_iterator(folder), {})) {
        if (fs::is_directory(file)) continue;
        try {
            pugi::xml_document document;
            // Every file below the folder has to be readable as XML, whatever its extension. One
            // that is not ends the whole collection.
            if (const auto result = document.load_file(file.c_str()); !result) throw ContentError(result.description());
            if (file.extension() == ".svg") {
                drawings.push_back(ReadDrawing(file, document.document_element()));
                const fs::path kind = file.parent_path().filename();
                drawings.back().staple = kind == "effects" || kind == "shapes" || file.stem() == "white";
            }
            // This also runs for SVG files, where it finds nothing unless the root element is
            // Sprites.
            for (const pugi::xpath_node& icon : document.select_nodes("/Sprites//icon")) {
                drawings.push_back(DrawIcon(icon.node(), shapes));
            }
        } catch (const ContentError& error) {
            // Puts the path in front, as the errors raised further down do not know which file
            // they concern.
            throw ContentError(fmt::format("{}: {}", file.string(), error.what()));
        }
    }
    return drawings;
}

}  // namespace Zorvane::Art
