#pragma once

#include <list>
#include <string>
#include <string_view>

#include "engine/animation/puppet.h"
#include "engine/scene/component.h"

namespace Zorvane {

// Plays one clip at a time on its node and those below it. Clips are <Clip> elements of a kit: curves over named
// properties (the transform, the active flag, and whatever components offer), with events at given times.
class Animation : public Component {
public:
    Animation() { SetAsleep(true); }

    // From the start, in place of any other. The first pose is applied inside the call.
    void Play(std::string_view clip);
    // The authored default clip.
    void Play();
    // Leaves the pose as it is.
    void Stop();
    bool IsPlaying() const { return playing != nullptr; }

    void Describe(Fields& fields) override;
    void OnEnable() override;
    // Skips to the end of the clip, so that nothing comes back half shown.
    void OnDisable() override;
    void OnAnimate(float dt) override;

    float speed = 1;

private:
    struct ClipField {
        const Clip* clip = nullptr;
    };
    friend void Parse(std::string_view text, ClipField& field);

    void Play(const Clip& clip);
    void Show(const Puppet::Take& take, float at);

    ClipField defaultClip;
    bool playOnEnable = false;
    float startPhase = 0;

    Puppet puppet;
    Puppet::Pose pose;
    std::list<Puppet::Take> takes;
    const Puppet::Take* playing = nullptr;
    float phase = 0;
};

}  // namespace Zorvane
