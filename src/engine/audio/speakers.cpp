/*
 * Plays clips through OpenAL. Each recipe is synthesised into one buffer, which all its playbacks
 * share: by a worker with a sound card, on first request with the loopback. The one Output owns
 * the device, the context, the buffers and the sources that are fading out. Playback uses it
 * without a check, so playbacks may exist only between a successful Open and Close. The other
 * functions put up with there being no output.
 */
#include "engine/audio/speakers.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <memory>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/recipe.h"
#include "engine/audio/synthesiser.h"
#include "engine/system/clock.h"
#include "engine/system/log.h"
#include "engine/system/worker.h"

namespace Zorvane {
namespace {

// OpenAL ramps to a new gain within one of its blocks; this is ample for that.
constexpr double kFadeTime = 0.1;
// OpenAL accepts only pitches above 0.
constexpr float kLowestPitch = 0.01f;

struct Buffer {
    const Recipe* recipe;
    // 0 until the samples are in, as OpenAL never hands out 0 as a buffer's name. Atomic because
    // the worker sets it while the game reads it.
    std::atomic<ALuint> name = 0;

    void Fill() {
        const Waveform waveform = Synthesise(*recipe);
        ALuint made = 0;
        alGenBuffers(1, &made);
        alBufferData(made, waveform.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, waveform.samples.data(),
                     static_cast<ALsizei>(std::span(waveform.samples).size_bytes()), kSampleRate);
        // Set last, so whoever sees a name other than 0 finds the buffer filled.
        name = made;
    }
};

struct FadingSource {
    ALuint source;
    double silentAt;
};

struct Output {
    Output(ALCdevice* device, ALCcontext* context, bool isLoopback)
        : device(device), context(context), isLoopback(isLoopback) {
        alcMakeContextCurrent(context);
        alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    }

    ~Output() {
        // The order matters. `closing` lets the worker skip the buffers it has not begun, and the
        // worker goes before the buffers it fills. Sources go before buffers too, because OpenAL
        // won't delete a buffer that a source still holds. The context has to be released before
        // it is destroyed, and destroyed before its device is closed.
        closing = true;
        synthesis.reset();
        for (const FadingSource& each : fading) alDeleteSources(1, &each.source);
        for (const Buffer& buffer : buffers) {
            if (const ALuint name = buffer.name) alDeleteBuffers(1, &name);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    void SynthesiseAhead() {
        synthesis.emplace([this] {
            for (Buffer& buffer : buffers) {
                if (!closing) buffer.Fill();
            }
        });
    }

    void DropFaded() {
        // Every source fades for the same time, so the queue is in order of silentAt and the
        // search can stop at the first that is still fading.
        for (; !fading.empty() && fading.front().silentAt <= Clock::PreciseTime(); fading.pop_front()) {
            alDeleteSources(1, &fading.front().source);
        }
    }

    ALCdevice* device;
    ALCcontext* context;
    bool isLoopback;
    bool paused = false;
    // A deque, since a Buffer with its atomic can't be moved as a growing vector would require.
    std::deque<Buffer> buffers;
    std::deque<FadingSource> fading;
    std::atomic<bool> closing = false;
    std::optional<Worker> synthesis;
};

std::unique_ptr<Output> output;

std::unique_ptr<Output> OpenOutput(bool isLoopback) {
    ALCdevice* device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device) return nullptr;
    // The limiter keeps a pile of sounds from clipping.
    std::vector<ALCint> attributes{ALC_FREQUENCY,           kSampleRate, ALC_HRTF_SOFT, ALC_FALSE,
                                   ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    if (isLoopback) {
        attributes.insert(attributes.end(),
                          {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    // The 0 ends the list of attributes.
    attributes.push_back(0);
    if (ALCcontext* context = alcCreateContext(device, attributes.data())) {
        return std::make_unique<Output>(device, context, isLoopback);
    }
    // No Output has taken the device over yet, so it is closed here.
    alcCloseDevice(device);
    return nullptr;
}

}  // namespace

void Speakers::Open(SoundOutput kind) {
    if (kind == SoundOutput::None) return;
    std::vector<AudioClip> clips = AudioClip::All();
    output = OpenOutput(kind == SoundOutput::Loopback);
    if (!output) return Log::Warning("There is no sound device, so the game is silent");

    std::ranges::stable_sort(clips, {}, &AudioClip::Length);
    for (const AudioClip& clip : clips) output->buffers.emplace_back(clip.recipe);
    // Only once the list is complete, because the worker walks through it without a lock.
    if (!output->isLoopback) output->SynthesiseAhead();
}

void Speakers::Close() { output.reset(); }

void Speakers::SetPaused(bool paused) {
    if (!output) return;
    output->paused = paused;
    // The loopback has no card to pause; Record checks the flag instead.
    if (!output->isLoopback) (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(output->device);
}

bool Speakers::IsReady(AudioClip clip) { return BufferOf(clip) != 0; }

unsigned Speakers::BufferOf(AudioClip clip) {
    if (!output || !clip) return 0;
    // Recipes are matched by address, and the result is used unchecked, so the clip must be one of
    // those that Open listed.
    Buffer& buffer = *std::ranges::find(output->buffers, clip.recipe, &Buffer::recipe);
    // Synthesises on the spot, so with the loopback a clip is ready as soon as it is asked for,
    // and the caller waits.
    if (output->isLoopback && buffer.name == 0) buffer.Fill();
    return buffer.name;
}

std::vector<float> Speakers::Record(float seconds) {
    const size_t frames = SamplesIn(seconds);
    // Two samples to a frame, all 0 at first. Without a loopback, or while paused, the caller thus
    // gets silence of the full length: 0.5 seconds are 44100 zeros.
    std::vector<float> samples(2 * frames);
    if (output && output->isLoopback && !output->paused) {
        alcRenderSamplesSOFT(output->device, samples.data(), static_cast<ALCsizei>(frames));
    }
    return samples;
}

Playback::Playback(AudioClip clip, const Settings& settings) {
    // Faded sources are deleted nowhere else before Close, so they linger until the next sound
    // starts.
    output->DropFaded();
    alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(Speakers::BufferOf(clip)));
    // Sends a tune's two channels straight to the speakers instead of placing them around the
    // listener.
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    Adjust(settings);
    alSourcePlay(source);
}

Playback::~Playback() {
    // The source plays on at a gain of 0 while OpenAL ramps down, and only then may DropFaded
    // delete it. Deleting it here would cut the wave off midway.
    alSourcef(source, AL_GAIN, 0);
    alSourcei(source, AL_LOOPING, AL_FALSE);
    output->fading.push_back({source, Clock::PreciseTime() + kFadeTime});
}

void Playback::Adjust(const Settings& settings) {
    alSourcef(source, AL_GAIN, std::max(settings.gain, 0.0f));
    alSourcef(source, AL_PITCH, std::max(settings.pitch, kLowestPitch));
    alSourcei(source, AL_LOOPING, settings.loop);
    // OpenAL's listener faces negative z unless told otherwise, so z changes sign: an offset of
    // (0, 0, 2) is heard from ahead.
    alSource3f(source, AL_POSITION, settings.offset.x, settings.offset.y, -settings.offset.z);
    alSourcef(source, AL_REFERENCE_DISTANCE, settings.minDistance);
    alSourcef(source, AL_MAX_DISTANCE, settings.maxDistance);
    // A sound that is near is all around, instead of leaping from ear to ear.
    alSourcef(source, AL_SOURCE_RADIUS, settings.minDistance);
}

// Pausing the device leaves a source's state at playing, so a paused sound has not ended. Nor does
// a looping one end by itself.
bool Playback::HasEnded() const {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state != AL_PLAYING;
}

}  // namespace Zorvane
