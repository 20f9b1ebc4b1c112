#include "engine/audio/synthesiser.h"

#include <algorithm>
#include <map>

#include "engine/audio/oscillator.h"

namespace Zorvane {
namespace {

using Channel = std::vector<float>;

// The root mean square of the loudest stretch, at a gain of 0.
constexpr float kLoudness = 0.17f;
constexpr size_t kStretch = kSampleRate / 10;
constexpr float kKnee = 0.55f;
constexpr float kCeiling = 0.85f;
constexpr size_t kFadeOut = kSampleRate / 100;
// The ear, and a phone's speaker even more, makes little of what lies below this.
constexpr float kFaintBelow = 150;
constexpr float kRumbleBelow = 25;
// Keeps fading feedback out of the denormal numbers, which are very slow.
constexpr float kTrace = 1e-12f;

// One channel of the mix, and the share of it that goes on to the echo and the reverb.
struct Bus {
    Channel mix, send;
};

void AddTrack(const Track& track, std::span<Bus> buses) {
    std::map<std::pair<float, float>, Channel> sounded;  // a tune plays the same few notes over and over
    for (const Note& note : track.notes) {
        Channel& samples = sounded[{note.frequency, note.length}];
        if (samples.empty()) samples = SoundNote(track.voices, note.frequency, note.length);

        for (size_t side = 0; side < buses.size(); ++side) {
            auto& [mix, send] = buses[side];
            const float balance =
                buses.size() == 1 ? 1 : std::sqrt(Clamp01((1 + (side == 0 ? -track.pan : track.pan)) / 2));
            const size_t first = SamplesIn(note.start), end = std::min(mix.size(), first + samples.size());
            for (size_t i = first; i < end; ++i) {
                const float value = samples[i - first] * note.volume * balance;
                mix[i] += value;
                send[i] += value * track.wet;
            }
        }
    }
}

// Adds ever duller and fainter repeats of `input` to `output`.
void AddRepeats(const Channel& input, size_t delay, float feedback, float level, Channel& output) {
    constexpr float kBrightness = 0.55f;
    Channel line(std::max<size_t>(delay, 1));
    float dulled = 0;
    for (size_t i = 0, place = 0; i < input.size(); ++i, place = place + 1 < line.size() ? place + 1 : 0) {
        dulled += (line[place] - dulled) * kBrightness;
        output[i] += dulled * level;
        line[place] = input[i] + dulled * feedback + kTrace;
    }
}

// Schroeder's: parallel echoes of unrelated lengths, smeared by all-pass filters. Each side has lengths of its own.
void AddReverb(Bus& bus, float level, size_t side) {
    constexpr float kFeedback = 0.76f, kSmear = 0.5f;
    const size_t spread = side * 37;
    Channel room(bus.send.size());
    for (const size_t delay : {1087, 1213, 1361, 1499, 1619})
        AddRepeats(bus.send, delay + spread, kFeedback, level / 3, room);
    for (const size_t delay : {557, 337, 211}) {
        Channel line(delay + spread);
        for (size_t i = 0; i < room.size(); ++i) {
            float& kept = line[i % line.size()];
            const float fed = room[i] + kept * kSmear;
            room[i] = std::exchange(kept, fed) - fed * kSmear;
        }
    }
    std::ranges::transform(bus.mix, room, bus.mix.begin(), std::plus());
}

Channel WithoutLows(Channel samples, float cutoff) {
    const float pull = 2 * kPi * cutoff / kSampleRate;
    float lows = 0;
    for (float& sample : samples) {
        lows += (sample - lows) * pull + kTrace;
        sample -= lows;
    }
    return samples;
}

void FoldIntoLoop(Channel& samples, size_t length) {
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void FadeOut(Channel& samples) {
    for (size_t i = 0; i < std::min(kFadeOut, samples.size()); ++i)
        samples.rbegin()[i] *= static_cast<float>(i) / kFadeOut;
}

float LoudnessOf(const Channel& samples) {
    const Channel heard = WithoutLows(samples, kFaintBelow);
    double energy = 0, most = 0;
    for (size_t i = 0; i < heard.size(); ++i) {
        energy += heard[i] * heard[i] - (i < kStretch ? 0 : heard[i - kStretch] * heard[i - kStretch]);
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / kStretch));
}

float Limited(float value) {
    const float over = std::abs(value) - kKnee;
    return over <= 0 ? value : std::copysign(kKnee + (kCeiling - kKnee) * std::tanh(over / (kCeiling - kKnee)), value);
}

Waveform Master(std::span<const Bus> buses, float decibels) {
    float loudness = 1e-6f;
    for (const Bus& bus : buses) loudness = std::max(loudness, LoudnessOf(bus.mix));
    const float gain = kLoudness / loudness * std::pow(10.0f, decibels / 20);

    Waveform waveform{.channels = static_cast<int>(buses.size())};
    waveform.samples.reserve(buses.size() * buses[0].mix.size());
    for (size_t i = 0; i < buses[0].mix.size(); ++i) {
        for (const Bus& bus : buses)
            waveform.samples.push_back(static_cast<int16_t>(Limited(bus.mix[i] * gain) * INT16_MAX));
    }
    return waveform;
}

}  // namespace

Waveform Synthesise(const Recipe& recipe) {
    const bool isTune = recipe.loopLength > 0;
    const size_t length = SamplesIn(std::max(recipe.RingingLength(), recipe.loopLength));
    std::vector<Bus> buses(isTune ? 2 : 1);
    for (Bus& bus : buses) bus = {Channel(length), Channel(length)};
    for (const Track& track : recipe.tracks) AddTrack(track, buses);

    for (size_t side = 0; side < buses.size(); ++side) {
        Bus& bus = buses[side];
        if (recipe.echo.y > 0) AddRepeats(bus.send, SamplesIn(recipe.echo.x), recipe.echo.y, recipe.echo.y, bus.mix);
        if (recipe.reverb > 0) AddReverb(bus, recipe.reverb, side);
        bus.send = Channel();  // spent, and a tune's channels are ten megabytes each
        bus.mix = WithoutLows(std::move(bus.mix), kRumbleBelow);
        FadeOut(bus.mix);
        if (isTune) FoldIntoLoop(bus.mix, std::max<size_t>(SamplesIn(recipe.loopLength), 1));
    }
    return Master(buses, recipe.gain);
}

}  // namespace Zorvane
