/*
 * Keeps one table of sprites by name; a Sprite is a pointer into it, so copies share one entry.
 * The first lookup fills the table from atlas.json, and Declare adds sprites that bring their own
 * paint function. An entry starts without a region: the first call of Region runs its paint
 * function, which for an atlas sprite decodes the page if that is not loaded yet, and keeps the
 * answer.
 */
#include "engine/render/sprite.h"

#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/base/json_input.h"
#include "engine/base/parse.h"
#include "engine/base/shutdown.h"
#include "engine/render/texture.h"
#include "engine/system/resources.h"

namespace Zorvane {

struct Sprite::Entry {
    std::string name;
    Vec2 size;
    Vec4 border;
    std::function<SpriteRegion()> paint;
    std::optional<SpriteRegion> region;
};

namespace {

StringMap<Sprite::Entry> entries;
// Regions hold the address of a page's texture, and a map leaves its elements in place as more
// pages arrive.
std::map<int, Texture> atlasPages;

const AtShutdown forgetSprites([] {
    entries.clear();
    atlasPages.clear();
});

std::string ReadBuiltArt(const std::string& file) {
    auto bytes = Resources::Read(file);
    if (!bytes) throw ContentError(fmt::format("the art build has not made {}", file));
    return std::move(*bytes);
}

SpriteRegion RegionInAtlas(int page, Vec4 pixels) {
    // Checked beforehand, since the arguments of try_emplace would decode the picture even for a
    // page that is already there.
    if (!atlasPages.contains(page)) {
        atlasPages.try_emplace(page, Bitmap::DecodePng(ReadBuiltArt(fmt::format("atlas{}.png", page))),
                               Texture::Sampling::Mipmapped);
    }
    const Texture& texture = atlasPages.at(page);
    const Vec2 topLeft(pixels.x, pixels.y);
    // For pixels (256, 0, 128, 64) on a page of 1024 by 1024, the corners are (0.25, 0) and
    // (0.375, 0.0625).
    return {&texture, topLeft / Vec2(texture.Size()), (topLeft + Vec2(pixels.z, pixels.w)) / Vec2(texture.Size())};
}

StringMap<Sprite::Entry>& Entries() {
    if (!entries.empty()) return entries;
    const auto four = [](const nlohmann::json& numbers) {
        return Vec4(numbers[0], numbers[1], numbers[2], numbers[3]);
    };
    const nlohmann::json atlas = ParseJson(ReadBuiltArt("atlas.json"));
    for (const auto& [name, sprite] : atlas.items()) {
        entries[name] = {name, Vec2(sprite["size"][0], sprite["size"][1]), four(sprite["border"]),
                         std::bind_front(RegionInAtlas, sprite["page"].get<int>(), four(sprite["pixels"]))};
    }
    return entries;
}

}  // namespace

Sprite Sprite::Find(std::string_view name) {
    Sprite sprite;
    if (const auto found = Entries().find(name); found != entries.end()) sprite.entry = &found->second;
    return sprite;
}

Sprite Sprite::Named(std::string_view name) {
    const Sprite sprite = Find(name);
    if (!sprite) ThrowExpected("the name of a sprite", name);
    return sprite;
}

void Sprite::Declare(std::string name, Vec2 size, std::function<SpriteRegion()> paint) {
    // Find also loads the atlas. Without that, this entry would make the table look filled, and
    // the atlas would not be read.
    if (Find(name)) throw ContentError(fmt::format("there are two sprites called \"{}\"", name));
    entries[name] = {name, size, Vec4(0), std::move(paint)};
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return entry ? entry->name : none;
}

Vec2 Sprite::Size() const { return entry ? entry->size : Vec2(0); }
Vec4 Sprite::Border() const { return entry ? entry->border : Vec4(0); }

SpriteRegion Sprite::Region() const {
    // Named throws if there is no white sprite, so this cannot call itself without end.
    if (!entry) {
        // The middle of a white square, so that plain colours share the atlas's draw calls.
        const SpriteRegion white = Named("white").Region();
        const Vec2 middle = (white.uvTopLeft + white.uvBottomRight) * 0.5f;
        return {white.texture, middle, middle};
    }
    if (!entry->region) entry->region = entry->paint();
    return *entry->region;
}

}  // namespace Zorvane
