/*
 * Plays clips on a node by advancing a phase, sampling the clip into a pose and applying it. Play
 * and Stop change `playing` and the sleep state together, because OnAnimate reads `playing`
 * without a null check.
 */
#include "engine/animation/animation.h"

#include <algorithm>

#include "engine/animation/clip.h"
#include "engine/scene/fields.h"
#include "engine/system/log.h"

namespace Zorvane {

static const ComponentType<Animation> componentType;

void Parse(std::string_view text, Animation::ClipField& field) {
    field.clip = text.empty() ? nullptr : &Clip::Named(text);
}

void Animation::Describe(Fields& fields) {
    fields.Optional("clip", defaultClip);
    fields.Optional("playOnEnable", playOnEnable);
    fields.Optional("speed", speed);
    fields.Optional("phase", startPhase);
}

void Animation::Play(std::string_view name) {
    const Clip* clip = Clip::Find(name);
    if (!clip) return Log::Error(R"("{}" cannot play the unknown clip "{}")", node->name, name);
    Play(*clip);
}

void Animation::Play() {
    if (defaultClip.clip) Play(*defaultClip.clip);
}

void Animation::Play(const Clip& clip) {
    // A clip is bound to the node once; playing it again reuses its take.
    const auto bound = std::ranges::find(takes, &clip, &Puppet::Take::clip);
    playing = bound != takes.end() ? &*bound : &takes.emplace_back(puppet.Bind(clip, *node));
    phase = startPhase;
    SetAsleep(false);
    Show(*playing, phase);
}

void Animation::Stop() {
    playing = nullptr;
    SetAsleep(true);
}

void Animation::OnEnable() {
    if (playOnEnable && !playing) Play();
}

void Animation::OnDisable() {
    // Stop clears `playing`, so the take is kept for the jump to the end of a clip that does not
    // loop.
    const Puppet::Take* take = playing;
    Stop();
    if (take && !take->clip->loop) Show(*take, 1);
}

void Animation::OnAnimate(float dt) {
    const Puppet::Take& take = *playing;
    const float from = phase;
    // Phase is a fraction of the clip: 0.5 s at speed 1 in a clip of length 2 adds 0.25.
    const float to = from + dt * speed / take.clip->length;
    phase = take.clip->loop ? to - std::floor(to) : to;
    if (phase > 1) Stop();
    Show(take, phase);
    // Events get the unwrapped end, such as 1.1 where a looping phase is now 0.1, and come after
    // the pose is applied.
    Puppet::RaiseEvents(*take.clip, from, to, *node);
}

void Animation::Show(const Puppet::Take& take, float at) {
    // Starting from rest keeps values of the previous frame out of the new pose.
    pose = puppet.Rest();
    take.Sample(at, pose);
    puppet.Apply(pose, take.slots);
}

}  // namespace Zorvane
