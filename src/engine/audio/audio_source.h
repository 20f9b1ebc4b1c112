#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/audio/speakers.h"
#include "engine/scene/component.h"

namespace Zorvane {

// Plays one clip at a time. It behaves the same, timing included, when there is no sound card.
class AudioSource : public Component {
public:
    // From the start, cutting off what was playing. An empty clip is silence.
    void Play();
    // Nothing resumes a sound, so a pause is a stop.
    void Pause() { Stop(); }
    void Stop();
    bool IsPlaying() const { return static_cast<bool>(playing); }

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnLateFrame(float dt) override;

    AudioClip clip;
    MixerGroup group = MixerGroup::Sounds;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    // Heard from its node, fading in a straight line from the first distance to the second.
    bool positional = false;
    float minDistance = 5;
    float maxDistance = 15;

private:
    void Sound();

    AudioClip playing;
    float played = 0;
    std::optional<Playback> playback;
};

// Where positional sounds are heard from; the one enabled last counts. Left and right stay those of the world.
class AudioListener : public Component {
public:
    // The origin while there is none.
    static Vec3 Position();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Zorvane
