#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/curve.h"

namespace Zorvane {

// A kit's <Clip>; docs/drawing.md describes it. Its times are fractions of its length.
struct Clip {
    struct Channel {
        std::string node;  // "." for the node that plays the clip
        std::string property;
        Curve curve;
    };
    struct Cue {
        float at = 0;
        std::string name;
    };

    // Null for an unknown name. A clip lasts until the engine ends.
    static const Clip* Find(std::string_view name);
    // Throws ContentError for an unknown name.
    static const Clip& Named(std::string_view name);

    std::string name;
    std::string where;  // "file:line"
    float length = 1;   // seconds
    bool loop = false;
    std::vector<Channel> channels;
    std::vector<Cue> events;
};

}  // namespace Zorvane
