#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_parameter.h"

namespace Zorvane {

struct Clip;

// A kit's <Controller>: which clip plays when. docs/drawing.md describes it. Parameters and states are named by index.
struct AnimatorController {
    static constexpr int kNone = -1;

    struct Parameter {
        AnimatorParameter id;
        float initial;
        bool isTrigger;
    };
    struct State {
        const Clip* clip;  // null shows the layers below
        int speedParameter;
    };
    struct Condition {
        int parameter;
        bool isSet;
    };
    struct Transition {
        std::vector<int> from;
        int to;
        std::vector<Condition> conditions;
        bool atEnd;  // only once the clip has played through
        float fade;  // seconds
    };
    // Begins in its first state. The first transition that fits is taken.
    struct Layer {
        std::vector<State> states;
        std::vector<Transition> transitions;
    };

    // Throws ContentError. A controller lasts until the engine ends.
    static const AnimatorController& Named(std::string_view name);

    int IndexOf(AnimatorParameter id) const;

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;  // each plays over those before it
};

}  // namespace Zorvane
