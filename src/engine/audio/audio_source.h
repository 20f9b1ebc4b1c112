#pragma once

#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace Zorvane {

enum class MixerGroup { Sounds, Music };

namespace Mixer {
// The groups' volumes are exposed as "SoundsVolume" and "MusicVolume"; -80 dB is silence.
void SetDecibels(std::string_view parameter, float decibels);
// Scales everything that is heard.
void SetListenerVolume(float volume);
float ListenerVolume();
}  // namespace Mixer

// Plays one clip at a time. It behaves the same, timing included, when there is no sound card.
class AudioSource : public Component {
public:
    // From the start, cutting off what was playing. An empty clip is silence.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const;

    void Describe(Fields& fields) override;

    AudioClip clip;
    MixerGroup group = MixerGroup::Sounds;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    // Heard from its node, fading in a straight line from the first distance to the second.
    bool positional = false;
    float minDistance = 5;
    float maxDistance = 15;
};

// Where positional sounds are heard from; the one enabled last counts. Left and right stay those of the world.
class AudioListener : public Component {};

}  // namespace Zorvane
