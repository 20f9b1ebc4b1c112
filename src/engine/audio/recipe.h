#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

// What a sound is made of; docs/sound.md describes how it is written. Times are in seconds.

namespace Zorvane {

class Fields;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// One oscillator with its envelope and filters. A list is a sweep through its values over the voice's length.
struct Voice {
    Wave wave = Wave::Sine;
    std::vector<float> pitch{1};  // times the note's frequency
    float volume = 1;

    float at = 0;
    float attack = 0.003f;
    float decay = 0;  // how long it takes to all but reach `sustain`; 0 holds the level
    float sustain = 0;
    float length = 0;  // 0 is until it has died away, or else as long as the note
    float release = 0.02f;
    int repeat = 1;
    float every = 0;

    float fmRatio = 1;
    std::vector<float> fmDepth;
    Vec2 vibrato{0};  // rate, semitones
    Vec2 tremolo{0};  // rate, depth
    std::vector<float> lowpass, bandpass, highpass;
    float resonance = 0.7f;

    float HeldFor(float noteLength) const;
    void Describe(Fields& fields);
};

struct Note {
    float start;
    float length;
    float frequency;  // 1 for a hit without a pitch, so that its voices' pitches are in hertz
    float volume;
};

struct Track {
    std::vector<Voice> voices;
    std::vector<Note> notes;
    float pan = 0;
    float wet = 1;  // how much of it feeds the echo and the reverb
};

struct Recipe {
    std::string name;
    std::vector<Track> tracks;
    float gain = 0;        // decibels from the loudness that all sounds share
    float loopLength = 0;  // above 0 for a tune, which is in stereo
    Vec2 echo{0};          // delay, feedback
    float reverb = 0;

    // Until the last echo has died away.
    float RingingLength() const;
    float Length() const { return loopLength > 0 ? loopLength : RingingLength(); }

    // All below content/sounds/. Throws ContentError.
    static std::vector<Recipe> ReadAll();
};

}  // namespace Zorvane
