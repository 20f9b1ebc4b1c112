#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Zorvane {

struct Recipe;

inline constexpr int kSampleRate = 44100;

inline size_t SamplesIn(float seconds) { return static_cast<size_t>(seconds * kSampleRate + 0.5f); }

struct Waveform {
    int channels = 1;
    std::vector<int16_t> samples;  // interleaved
};

// At the loudness that all sounds share, and well short of clipping. A sound begins and ends in silence; a tune's end
// rings on into its beginning. Safe on any thread.
Waveform Synthesise(const Recipe& recipe);

}  // namespace Zorvane
