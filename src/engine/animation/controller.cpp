/*
 * Turns a kit's <Controller> into the form that the animator runs, with names replaced by indices.
 * Fields::Read first fills the Authored structs with the names as written, then Compile looks each
 * of them up, so a misspelt state, parameter or clip fails on loading and not during play.
 * Controllers are read one at a time, when first asked for, and kept in a map until shutdown.
 */
#include "engine/animation/controller.h"

#include <algorithm>

#include "engine/animation/clip.h"
#include "engine/base/shutdown.h"
#include "engine/scene/fields.h"
#include "engine/scene/markup.h"

namespace Zorvane {
namespace {

using Names = std::vector<std::string>;

const Markup::KitTag controllerTag("Controller");

StringMap<AnimatorController> controllers;

const AtShutdown forgetControllers([] { controllers.clear(); });

struct AuthoredState {
    // `speed` is the name of a parameter, not a number. Compile unpacks these members by position,
    // so their order matters there.
    std::string name, clip, speed;

    void Describe(Fields& fields) {
        fields.Required("name", name);
        fields.Optional("clip", clip);
        fields.Optional("speed", speed);
    }
};

struct AuthoredTransition {
    // One transition may leave from several states. All the words of `when` must hold together,
    // and none at all counts as holding.
    Names from, when;
    std::string to;
    bool atEnd = false;
    float fade = 0.12f;

    void Describe(Fields& fields) {
        fields.Required("from", from);
        fields.Required("to", to);
        fields.Optional("when", when);
        fields.Optional("atEnd", atEnd);
        fields.Optional("fade", fade);
    }
};

struct AuthoredLayer {
    std::vector<AuthoredState> states;
    std::vector<AuthoredTransition> transitions;

    void Describe(Fields& fields) {
        fields.Required("State", states);
        fields.Optional("Go", transitions);
    }

    // The position among the authored states is also the index in the compiled layer, since
    // Compile keeps their order.
    int IndexOf(const std::string& state) const {
        const auto found = std::ranges::find(states, state, &AuthoredState::name);
        if (found == states.end()) throw ContentError(fmt::format("there is no state \"{}\"", state));
        return static_cast<int>(found - states.begin());
    }
};

struct AuthoredController {
    std::string name;
    Names flags, triggers, factors;
    std::vector<AuthoredLayer> layers;

    void Describe(Fields& fields) {
        fields.Required("name", name);
        fields.Optional("flags", flags);
        fields.Optional("triggers", triggers);
        fields.Optional("factors", factors);
        fields.Required("Layer", layers);
    }
};

// An unknown name in a kit is an error here, whereas IndexOf only answers kNone, which lets the
// animator ignore it.
int ParameterIndex(const AnimatorController& controller, std::string_view name) {
    const int index = controller.IndexOf(name);
    if (index == AnimatorController::kNone) throw ContentError(fmt::format("there is no parameter \"{}\"", name));
    return index;
}

AnimatorController::Layer Compile(const AuthoredLayer& authored, const AnimatorController& controller) {
    AnimatorController::Layer layer;
    for (const auto& [name, clip, speed] : authored.states) {
        layer.states.push_back({clip.empty() ? nullptr : &Clip::Named(clip),
                                speed.empty() ? AnimatorController::kNone : ParameterIndex(controller, speed)});
    }
    for (const AuthoredTransition& go : authored.transitions) {
        AnimatorController::Transition transition{.to = authored.IndexOf(go.to), .atEnd = go.atEnd, .fade = go.fade};
        for (const std::string& state : go.from) transition.from.push_back(authored.IndexOf(state));
        for (std::string_view word : go.when) {
            // The flag doubles as the number of characters to skip: "!armed" gives "armed" with
            // isSet false, and "armed" is taken whole with isSet true.
            const bool negated = word.starts_with('!');
            transition.conditions.push_back({ParameterIndex(controller, word.substr(negated)), !negated});
        }
        layer.transitions.push_back(std::move(transition));
    }
    return layer;
}

AnimatorController Read(const Element& element) {
    AuthoredController authored;
    Fields::Read(element, authored);

    AnimatorController controller;
    // All parameters must be in place before the layers are compiled, since those refer to them by
    // index. With two flags, one trigger and one factor, the factor has index 3. Factors begin at
    // 1, so a state whose speed is a factor plays at its normal rate until told otherwise.
    for (std::string_view name : authored.flags) controller.parameters.push_back({name, 0, false});
    for (std::string_view name : authored.triggers) controller.parameters.push_back({name, 0, true});
    for (std::string_view name : authored.factors) controller.parameters.push_back({name, 1, false});
    try {
        for (const AuthoredLayer& layer : authored.layers) controller.layers.push_back(Compile(layer, controller));
    } catch (const ContentError& error) {
        element.Fail(error.what());
    }
    return controller;
}

}  // namespace

const AnimatorController& AnimatorController::Named(std::string_view name) {
    if (const auto found = controllers.find(name); found != controllers.end()) return found->second;
    // Reading is finished before anything is stored, so a controller that fails to read leaves no
    // entry behind.
    return controllers.emplace(name, Read(Markup::KitElement("Controller", name))).first->second;
}

int AnimatorController::IndexOf(AnimatorParameter id) const {
    const auto found = std::ranges::find(parameters, id, &Parameter::id);
    return found == parameters.end() ? kNone : static_cast<int>(found - parameters.begin());
}

}  // namespace Zorvane
