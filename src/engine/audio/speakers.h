#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/math.h"

namespace Zorvane {

enum class SoundOutput {
    None,       // synthesises nothing
    SoundCard,  // or None, with a warning, when there is no card
    Loopback,   // into memory, through `Speakers::Record`
};

// Where the sound goes, by way of OpenAL.
class Speakers {
public:
    // With a sound card, a worker synthesises every clip ahead, the short ones first.
    static void Open(SoundOutput output);
    // After the last Playback has gone.
    static void Close();
    static void SetPaused(bool paused);

    // Whether it can be heard now. Never makes a sound card's frame wait.
    static bool IsReady(AudioClip clip);
    // The loopback's next samples, left and right in turn, full scale being 1.
    static std::vector<float> Record(float seconds);

private:
    friend class Playback;

    // 0 while it is not ready.
    static unsigned BufferOf(AudioClip clip);
};

// One sounding of a clip that is ready. Destroying it fades it out, too fast to notice and too slowly to click.
class Playback {
public:
    struct Settings {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        Vec3 offset{0};  // from the listener
        float minDistance = 1;
        float maxDistance = 2;
    };

    Playback(AudioClip clip, const Settings& settings);
    ~Playback();
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    void Adjust(const Settings& settings);
    bool HasEnded() const;

private:
    unsigned source = 0;
};

}  // namespace Zorvane
