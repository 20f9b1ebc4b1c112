/*
 * Holds a linear gain for each mixer group and one for the listener, turning decibels into gain as
 * they arrive so that reading one takes a single multiplication.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/shutdown.h"
#include "engine/system/log.h"

namespace Zorvane::Mixer {
namespace {

// In the order of MixerGroup, whose values index the gains.
constexpr std::array<std::string_view, 2> kParameters{"SoundsVolume", "MusicVolume"};

struct Volumes {
    std::array<float, kParameters.size()> groups{1, 1};
    float listener = 1;
} volumes;

const AtShutdown resetVolumes([] { volumes = {}; });

}  // namespace

void SetDecibels(std::string_view parameter, float decibels) {
    const auto found = std::ranges::find(kParameters, parameter);
    if (found == kParameters.end()) return Log::Error("The mixer has no volume called \"{}\"", parameter);
    // At or below kSilence the gain is exactly 0; above it, -20 gives 0.1.
    volumes.groups[found - kParameters.begin()] = decibels <= kSilence ? 0 : std::pow(10.0f, decibels / 20);
}

void SetListenerVolume(float volume) { volumes.listener = volume; }

float ListenerVolume() { return volumes.listener; }

float GainOf(MixerGroup group) { return volumes.groups[static_cast<size_t>(group)] * volumes.listener; }

}  // namespace Zorvane::Mixer
