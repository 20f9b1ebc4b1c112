/*
 * Keeps two records of a sound: `playing` with `played`, which follow game time and answer
 * IsPlaying, and `playback`, which is what is heard. Play starts both, OnLateFrame moves the first
 * on and has Sound bring the second up to date, and Stop ends both. Positional sounds are placed
 * relative to the most recently enabled listener.
 */
#include "engine/audio/audio_source.h"

#include "engine/scene/fields.h"

namespace Zorvane {
namespace {

const ComponentType<AudioSource> sourceType;
const ComponentType<AudioListener> listenerType;

std::vector<const AudioListener*> listeners;

}  // namespace

void AudioSource::Describe(Fields& fields) {
    fields.Optional("clip", clip);
    fields.Optional("group", group);
    fields.Optional("volume", volume);
    fields.Optional("pitch", pitch);
    fields.Optional("loop", loop);
    fields.Optional("playOnEnable", playOnEnable);
    fields.Optional("positional", positional);
    fields.Optional("minDistance", minDistance);
    fields.Optional("maxDistance", maxDistance);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Play() {
    Stop();
    if (!clip || !IsRunning()) return;
    playing = clip;
    played = 0;
    Sound();
}

void AudioSource::Stop() {
    playing = {};
    playback.reset();
}

// Game time says whether it is playing. What is heard may lag behind that, and is left to end by itself.
void AudioSource::OnLateFrame(float dt) {
    // The pitch shortens the time: a clip of 3 seconds at pitch 2 ends after 1.5. While looping,
    // no time is counted.
    if (playing && !loop && (played += dt * pitch) >= playing.Length()) playing = {};
    if (playing || playback) Sound();
    if (!playing && playback && playback->HasEnded()) playback.reset();
}

void AudioSource::Sound() {
    // A sound that is not ready yet is tried again on each late frame, for as long as `playing`
    // holds.
    if (!playback && !Speakers::IsReady(playing)) return;
    // Worked out anew each time, so changes of volume, mixer gain, pitch or position reach a sound
    // already under way. A volume of 0.5 in a group with gain 0.8 gives 0.4.
    Playback::Settings settings{.gain = volume * Mixer::GainOf(group), .pitch = pitch, .loop = loop};
    if (positional) {
        settings.offset = node->Position() - AudioListener::Position();
        settings.minDistance = minDistance;
        settings.maxDistance = maxDistance;
    }
    if (playback) {
        playback->Adjust(settings);
    } else {
        playback.emplace(playing, settings);
    }
}

Vec3 AudioListener::Position() { return listeners.empty() ? Vec3(0) : listeners.back()->node->Position(); }

void AudioListener::OnEnable() { listeners.push_back(this); }

// Removed wherever it stands in the list: if the latest listener goes, the one enabled before it
// counts again.
void AudioListener::OnDisable() { std::erase(listeners, this); }

}  // namespace Zorvane
