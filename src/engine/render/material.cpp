/*
 * Reads patterns from a kit's Material elements on first use and hands out small handles to them.
 * Handles with the same name point at one Pattern, which is why comparing pointers is enough for
 * batching and why a new texture shows everywhere.
 */
#include "engine/render/material.h"

#include "engine/base/shutdown.h"
#include "engine/scene/fields.h"
#include "engine/scene/markup.h"
#include "engine/system/log.h"

namespace Zorvane {
namespace {

const Markup::KitTag materialTag("Material");

StringMap<Material::Pattern> patterns;

const AtShutdown forgetPatterns([] { patterns.clear(); });

}  // namespace

void Paint::Describe(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("bottom", bottom);
    fields.Optional("glow", glow);
    fields.Optional("gloss", gloss);
    fields.Optional("bubble", bubble);
    fields.Optional("additive", additive);
}

void Material::Pattern::Describe(Fields& fields) {
    // Read only because the element carries it; `Named` already has it as the key.
    std::string name;
    fields.Required("name", name);
    fields.Optional("texture", texture);
    fields.Optional("tile", tile);
    fields.Optional("flow", flow);
}

Material Material::Named(std::string_view name) {
    auto found = patterns.find(name);
    if (found == patterns.end()) {
        Pattern authored;
        // If this throws, nothing has been stored, and the next request reads the element again.
        Fields::Read(Markup::KitElement("Material", name), authored);
        found = patterns.emplace(name, authored).first;
    }
    Material material;
    material.pattern = &found->second;
    return material;
}

void Material::SetTexture(std::string_view property, Sprite texture) {
    // An empty Material has no pattern to change, so test it before calling.
    if (property != "_MainTex") return Log::Error("A material has no texture called \"{}\"", property);
    pattern->texture = texture;
}

}  // namespace Zorvane
