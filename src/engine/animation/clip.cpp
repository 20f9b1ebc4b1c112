/*
 * Reads the <Clip> elements of the kits into a map by name, all of them at the first lookup.
 * ReadClip takes the clip's own attributes and turns the others, and those of its <Track>
 * children, into channels with one curve each; ParseCurve checks and completes the keys. A mistake
 * surfaces as a ContentError that is reported on the element being read.
 */
#include "engine/animation/clip.h"

#include <algorithm>

#include "engine/base/shutdown.h"
#include "engine/scene/markup.h"

namespace Zorvane {
namespace {

const Markup::KitTag clipTag("Clip");

StringMap<Clip> clips;

const AtShutdown forgetClips([] { clips.clear(); });

// Pairs of time and value between commas, or without commas values spread evenly over the clip.
std::vector<Vec2> ParseKeys(std::string_view text) {
    if (text.find(',') != std::string_view::npos) return Parsed<std::vector<Vec2>>(text);
    const auto values = Parsed<std::vector<float>>(text);
    std::vector<Vec2> keys;
    // "0 5 0" becomes the keys (0, 0), (0.5, 5) and (1, 0). The lower bound of 1 keeps a single
    // value from dividing by zero and puts it at time 0.
    for (float value : values) keys.emplace_back(keys.size() / std::max(1.0f, values.size() - 1.0f), value);
    return keys;
}

Curve ParseCurve(std::string_view text, bool loop) {
    std::vector<Vec2> keys = ParseKeys(text);
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, [](Vec2 key) { return key.x; })) {
        ThrowExpected("keys in rising order of time", text);
    }
    // A key from each neighbouring turn carries the slope across the seam.
    if (loop && keys.size() > 2 && keys.back() - keys.front() == Vec2(1, 0)) {
        // Taken before the push_back, after which the second key from the end would be another
        // one.
        const Vec2 before = keys[keys.size() - 2] - Vec2(1, 0);
        keys.push_back(keys[1] + Vec2(1, 0));
        keys.insert(keys.begin(), before);
    }
    return Curve(std::move(keys));
}

void AddChannel(Clip& clip, std::string_view node, const Element::Attribute& attribute) {
    const auto add = [&](std::string property) {
        clip.channels.push_back({std::string(node), std::move(property), ParseCurve(attribute.value, clip.loop)});
    };
    // "scale" is shorthand for three channels with the same curve.
    if (attribute.name != "scale") return add(attribute.name);
    for (const char* axis : {"scaleX", "scaleY", "scaleZ"}) add(axis);
}

void ReadChild(Clip& clip, const Element& child) {
    if (child.tag == "Track") {
        const std::string* node = child.Find("node");
        for (const auto& attribute : child.attributes) {
            if (attribute.name != "node") AddChannel(clip, node ? *node : ".", attribute);
        }
    } else if (child.tag == "Event" && child.Find("at") && child.Find("name")) {
        clip.events.push_back({Parsed<float>(*child.Find("at")), *child.Find("name")});
    } else {
        throw ContentError("expected a <Track>, or an <Event> with \"at\" and \"name\"");
    }
}

// Whatever else the element says is a track for the node that plays the clip.
Clip ReadClip(const Element& element) {
    Clip clip{.where = element.where};
    // Follows the element being read, so that an error in a child is reported there and not on the
    // whole clip.
    const Element* reading = &element;
    try {
        // Read ahead of the other attributes, whatever their order, because ParseCurve needs to
        // know whether the clip loops.
        if (const std::string* loop = element.Find("loop")) Parse(*loop, clip.loop);
        for (const auto& attribute : element.attributes) {
            if (attribute.name == "name") {
                clip.name = attribute.value;
            } else if (attribute.name == "length") {
                Parse(attribute.value, clip.length);
            } else if (attribute.name != "loop") {
                AddChannel(clip, ".", attribute);
            }
        }
        // The animator divides by the length to advance its phase, so zero must not get through.
        if (clip.name.empty() || clip.length <= 0) throw ContentError("a clip needs a name and a length above 0");
        for (const Element& child : element.children) ReadChild(clip, *(reading = &child));
    } catch (const ContentError& error) {
        reading->Fail(error.what());
    }
    return clip;
}

StringMap<Clip> ReadClips() {
    StringMap<Clip> all;
    for (const Element& element : Markup::KitElements("Clip")) {
        const Clip clip = ReadClip(element);
        if (!all.emplace(clip.name, clip).second) element.Fail(fmt::format("\"{}\" is declared twice", clip.name));
    }
    return all;
}

}  // namespace

const Clip* Clip::Find(std::string_view name) {
    // The map is assigned only after every clip has been read. If reading throws, it stays empty
    // and the next lookup tries again.
    if (clips.empty()) clips = ReadClips();
    const auto found = clips.find(name);
    return found == clips.end() ? nullptr : &found->second;
}

const Clip& Clip::Named(std::string_view name) {
    const Clip* clip = Find(name);
    if (!clip) throw ContentError(fmt::format("there is no clip \"{}\"", name));
    return *clip;
}

}  // namespace Zorvane
