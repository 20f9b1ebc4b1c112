/*
 * Works out a pose each frame from a stack of playing states in each layer, and writes it to the
 * nodes through the puppet. BindOnce builds the layers, parameter values and driven slots;
 * SetFloat, WriteDefaultValues and OnEnable call it first, and OnAnimate relies on that. OnAnimate
 * takes the layers in order through FollowTransition, Advance and Blend, which share one pose, so
 * a later layer mixes over the earlier ones.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/clip.h"
#include "engine/animation/controller.h"
#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<Animator> componentType;

void Parse(std::string_view text, Animator::ControllerField& field) {
    field.controller = &AnimatorController::Named(text);
}

void Animator::Describe(Fields& fields) { fields.Required("controller", authored); }

// Not in OnCreate, since parameters may be set while the model still waits in a pool.
void Animator::BindOnce() {
    if (!layers.empty()) return;
    for (const AnimatorController::Layer& plan : authored.controller->layers) {
        Layer& layer = layers.emplace_back();
        for (const AnimatorController::State& state : plan.states) {
            layer.takes.push_back(state.clip ? puppet.Bind(*state.clip, *node) : Puppet::Take());
            std::ranges::copy(layer.takes.back().slots, std::back_inserter(drivenSlots));
        }
    }
    // Blend mixes in place, so a slot listed twice would be mixed twice: at weight 0.5 it would go
    // 0.75 of the way instead of half.
    std::ranges::sort(drivenSlots);
    drivenSlots.erase(std::unique(drivenSlots.begin(), drivenSlots.end()), drivenSlots.end());
    Rewind();
}

void Animator::Rewind() {
    values.clear();
    for (const auto& parameter : authored.controller->parameters) values.push_back(parameter.initial);
    for (Layer& layer : layers) layer.stack = {Playing()};
}

void Animator::SetFloat(AnimatorParameter parameter, float value) {
    // Until the first binding `values` is empty, and there would be nothing to write to.
    BindOnce();
    const int index = authored.controller->IndexOf(parameter);
    if (index != AnimatorController::kNone) values[index] = value;
}

void Animator::WriteDefaultValues() {
    BindOnce();
    Rewind();
    puppet.Restore();
}

void Animator::OnEnable() {
    BindOnce();
    puppet.Restore();
}

void Animator::OnAnimate(float dt) {
    pose = puppet.Rest();
    for (size_t layer = 0; layer < layers.size(); ++layer) {
        // A transition comes before the advance, so the new state gets this frame's time and
        // already has some weight when it is blended.
        FollowTransition(layer);
        Advance(layer, dt);
        Blend(layers[layer]);
    }
    puppet.Apply(pose, drivenSlots);
}

void Animator::FollowTransition(size_t layer) {
    const Playing current = layers[layer].stack.back();
    const auto holds = [&](AnimatorController::Condition it) { return (values[it.parameter] != 0) == it.isSet; };
    for (const AnimatorController::Transition& transition : authored.controller->layers[layer].transitions) {
        if (std::ranges::count(transition.from, current.state) == 0) continue;
        if ((transition.atEnd && current.phase < 1) || !std::ranges::all_of(transition.conditions, holds)) continue;

        // Triggers are used up only by the transition that is taken. Layers later in the same
        // frame already see them as 0.
        for (const auto& condition : transition.conditions) {
            if (authored.controller->parameters[condition.parameter].isTrigger) values[condition.parameter] = 0;
        }
        layers[layer].stack.push_back({.state = transition.to, .weight = 0, .fade = transition.fade});
        return;
    }
}

void Animator::Advance(size_t layer, float dt) {
    const auto& states = authored.controller->layers[layer].states;
    std::vector<Playing>& stack = layers[layer].stack;
    const float from = stack.back().phase;
    for (Playing& playing : stack) {
        const auto [clip, speedParameter] = states[playing.state];
        const float speed = speedParameter == AnimatorController::kNone ? 1 : values[speedParameter];
        // A state without a clip stays at phase 0, so an `atEnd` transition out of it is not
        // taken.
        if (clip) playing.phase += dt * speed / clip->length;
        playing.weight = playing.fade > 0 ? std::min(1.0f, playing.weight + dt / playing.fade) : 1;
    }
    // The topmost state at full weight hides those under it, which are dropped. With a fade of 0.5
    // and a dt of 0.125 the weight goes 0.25, 0.5, 0.75, 1, and on the fourth frame the old state
    // goes. One is always found: a stack begins with a state of weight 1, and this erase leaves
    // such a state at the bottom.
    const auto covering = std::ranges::find(stack.rbegin(), stack.rend(), 1.0f, &Playing::weight);
    stack.erase(stack.begin(), covering.base() - 1);

    const Clip* clip = states[stack.back().state].clip;
    if (clip) Puppet::RaiseEvents(*clip, from, stack.back().phase, *node);
}

void Animator::Blend(const Layer& layer) {
    below = pose;
    for (const Playing& playing : layer.stack) {
        // Starting from the layers below, and not from the mix so far, lets a state show them in
        // the slots that its clip does not move.
        sampled = below;
        if (layer.takes[playing.state].clip) layer.takes[playing.state].Sample(playing.phase, sampled);
        for (int slot : drivenSlots) pose[slot] = glm::mix(pose[slot], sampled[slot], playing.weight);
    }
}

}  // namespace Zorvane
