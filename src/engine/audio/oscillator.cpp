/*
 * Renders a note by adding its voices, each with its repeats, into one growing buffer. A sample
 * runs from the wave through the lowpass, bandpass and highpass in turn, and then takes the volume
 * and the envelope. Phases and filters start afresh at each repeat, while the noise runs on
 * through the whole note. Pitch, modulation depth and filter tuning are renewed once every
 * kSamplesPerRetune samples, the envelope at every one.
 */
#include "engine/audio/oscillator.h"

#include <algorithm>

#include "engine/audio/synthesiser.h"
#include "engine/base/random.h"

namespace Zorvane {
namespace {

constexpr float kSampleTime = 1.0f / kSampleRate;
constexpr float kTurn = 2 * kPi;
// Below half the sample rate, which keeps the tangent in Filter::Tune finite and a phase step
// under 0.5, so that the two zones of EdgeCorrection never overlap.
constexpr float kHighestFrequency = 0.45f * kSampleRate;
constexpr float kShortestRamp = 0.001f;  // anything quicker clicks
constexpr float kDecayRate = 4.6f;       // to a hundredth
constexpr size_t kSamplesPerRetune = 16;

// By equal ratios where it can, since that is how pitch is heard.
float Swept(const std::vector<float>& values, float progress) {
    // No values give 0, which is how a voice without fmDepth goes unmodulated. For {1, 2, 4} at
    // progress 0.75, place is 1.5, so the result lies halfway from 2 to 4 by ratio, about 2.83. At
    // progress 1 the index is already the last, hence the std::min for `to`.
    if (values.empty()) return 0;
    const float place = Clamp01(progress) * static_cast<float>(values.size() - 1);
    const auto index = static_cast<size_t>(place);
    const float from = values[index], to = values[std::min(index + 1, values.size() - 1)];
    const float t = place - static_cast<float>(index);
    return from > 0 && to > 0 ? from * std::pow(to / from, t) : glm::mix(from, to, t);
}

// Rounds off a wave's jump at phase 0, which would otherwise alias into a harsh whistle.
float EdgeCorrection(float phase, float step) {
    // Only the samples within one step of the jump change. With a step of 0.01, phase 0.005 gives
    // -0.25, which lifts a saw from -0.99 to -0.74. A step of 0 meets neither condition, so
    // nothing is divided by it.
    const auto square = [](float value) { return value * value; };
    if (phase < step) return -square(1 - phase / step);
    if (phase > 1 - step) return square(1 - (1 - phase) / step);
    return 0;
}

float Sample(Wave wave, float phase, float step, RandomStream& noise) {
    switch (wave) {
        case Wave::Sine: return std::sin(kTurn * phase);
        case Wave::Triangle: return 1 - 4 * std::abs(glm::fract(phase + 0.25f) - 0.5f);
        case Wave::Saw: return 2 * phase - 1 - EdgeCorrection(phase, step);
        case Wave::Square:
            // A square jumps up at phase 0 and down at 0.5, so the second correction is shifted by
            // half a turn and has the opposite sign.
            return (phase < 0.5f ? 1 : -1) + EdgeCorrection(phase, step) -
                   EdgeCorrection(glm::fract(phase + 0.5f), step);
        case Wave::Noise: return noise.Range(-1.0f, 1.0f);
    }
    return 0;
}

// A state-variable filter, which stays stable however fast it is swept.
class Filter {
public:
    struct Bands {
        float low, band, high;
    };

    void Tune(const std::vector<float>& cutoffs, float progress, float resonance) {
        if (cutoffs.empty()) return;
        slope = std::tan(kPi * glm::clamp(Swept(cutoffs, progress), 10.0f, kHighestFrequency) * kSampleTime);
        damping = 1 / std::max(resonance, 0.1f);
    }

    Bands Pass(float input) {
        const float high = (input - (damping + slope) * bandState - lowState) / (1 + slope * (damping + slope));
        const float band = slope * high + bandState;
        const float low = slope * band + lowState;
        // The two states carry over to the next sample, so a filter has to see one signal, in
        // order.
        bandState = band + slope * high;
        lowState = low + slope * band;
        return {low, band, high};
    }

private:
    float slope = 0, damping = 1;
    float bandState = 0, lowState = 0;
};

float Envelope(const Voice& voice, float time, float held) {
    const float rise = Clamp01(time / std::max(voice.attack, kShortestRamp));
    const float fall = voice.decay > 0 ? std::exp(-kDecayRate * std::max(0.0f, time - voice.attack) / voice.decay) : 1;
    const float left = Clamp01((held + voice.release - time) / std::max(voice.release, kShortestRamp));
    const float flutter = 1 - voice.tremolo.y * (0.5f - 0.5f * std::cos(kTurn * voice.tremolo.x * time));
    return rise * glm::mix(voice.sustain, 1.0f, fall) * left * left * flutter;
}

void AddVoice(const Voice& voice, float frequency, float held, RandomStream& noise, std::span<float> output) {
    Filter lowpass, bandpass, highpass;
    float phase = 0, modulatorPhase = 0, step = 0, depth = 0;
    for (size_t i = 0; i < output.size(); ++i) {
        const float time = static_cast<float>(i) * kSampleTime;
        // True for sample 0 as well, so step, depth and the filters are set before their first
        // use.
        if (i % kSamplesPerRetune == 0) {
            const float progress = time / held;
            const float bend = std::exp2(voice.vibrato.y / 12 * std::sin(kTurn * voice.vibrato.x * time));
            step = glm::clamp(frequency * Swept(voice.pitch, progress) * bend, 0.0f, kHighestFrequency) * kSampleTime;
            // Swept gives the depth in radians; the phase is counted in turns.
            depth = Swept(voice.fmDepth, progress) / kTurn;
            lowpass.Tune(voice.lowpass, progress, voice.resonance);
            bandpass.Tune(voice.bandpass, progress, voice.resonance);
            highpass.Tune(voice.highpass, progress, voice.resonance);
        }
        const float modulation = depth == 0 ? 0 : depth * std::sin(kTurn * modulatorPhase);
        float value = Sample(voice.wave, glm::fract(phase + modulation), step, noise);
        if (!voice.lowpass.empty()) value = lowpass.Pass(value).low;
        if (!voice.bandpass.empty()) value = bandpass.Pass(value).band;
        if (!voice.highpass.empty()) value = highpass.Pass(value).high;
        output[i] += value * voice.volume * Envelope(voice, time, held);

        phase = glm::fract(phase + step);
        modulatorPhase = glm::fract(modulatorPhase + step * voice.fmRatio);
    }
}

}  // namespace

std::vector<float> SoundNote(std::span<const Voice> voices, float frequency, float noteLength) {
    std::vector<float> samples;
    RandomStream noise;
    for (const Voice& voice : voices) {
        // Never 0, since AddVoice divides by it to get the progress of the sweeps.
        const float held = std::max(voice.HeldFor(noteLength), kShortestRamp);
        const size_t count = SamplesIn(held + voice.release);
        for (int round = 0; round < voice.repeat; ++round) {
            const size_t first = SamplesIn(voice.at + static_cast<float>(round) * voice.every);
            // Voices overlap, so the buffer only ever grows, with new samples at 0 for AddVoice to
            // add to. Resizing may move the samples, which is why the span is taken afterwards.
            samples.resize(std::max(samples.size(), first + count));
            AddVoice(voice, frequency, held, noise, std::span(samples).subspan(first, count));
        }
    }
    return samples;
}

}  // namespace Zorvane
