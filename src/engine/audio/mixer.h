#pragma once

#include <string_view>

namespace Zorvane {

enum class MixerGroup { Sounds, Music };

namespace Mixer {

inline constexpr float kSilence = -80;

// The groups' volumes are exposed as "SoundsVolume" and "MusicVolume", in decibels.
void SetDecibels(std::string_view parameter, float decibels);
// Scales everything that is heard.
void SetListenerVolume(float volume);
float ListenerVolume();
// What the group's and the listener's volumes come to together.
float GainOf(MixerGroup group);

}  // namespace Mixer
}  // namespace Zorvane
