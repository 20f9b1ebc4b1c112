#pragma once

#include <array>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/random.h"
#include "engine/scene/component.h"

namespace Zorvane {

class AudioSource;

// Plays the theme, the interface's sounds and the world's, on a fixed set of sources.
class AudioManager : public Component {
public:
    enum class UISoundType {
        Click,
        PopupShow,
        PopupHide,
        Upgrade,
        WeaponChoose,
        Death,
        Respawn,
        Reward,
        ClickPlay,
        LevelUp,
        ChestOpen,
        ChestShow,
        CollectGem,
        AddExp
    };

    // Needs the hub's game settings and local settings. Until then nothing is played.
    void Init();

    // The sources take turns, so the fifth interface sound and the eleventh world sound cut off the oldest.
    void PlayUI(UISoundType type);
    void PlayWorldAudio(AudioClip clip, Vec3 position);

    // A theme fades in from whatever volume the last one has got to.
    void PlayLobbyTheme();
    void PlayBattleTheme();
    void PauseLobbyTheme() { themeIsPlaying = false; }
    void PauseBattleTheme() { themeIsPlaying = false; }
    // As a share of the theme's full volume.
    void SetThemeVolume(float vol);

    // For the length of an ad. In case `Unmute` never comes, a touch more than a second later does as well.
    void Mute();
    void Unmute();

    void OnFrame(float dt) override;

    // Clearing it fades the theme out.
    bool themeIsPlaying = false;

private:
    static constexpr float maxThemeVolume = 0.65f;

    void PlayTheme(const std::vector<AudioClip>& clips);
    void FadeThemeToTarget(float dt);
    void FadeThemeOut(float dt);
    AudioClip ClipFor(UISoundType type);
    AudioClip AnyOf(const std::vector<AudioClip>& clips);

    AudioSource* themeSource = nullptr;
    std::array<AudioSource*, 4> uiSources{};
    std::array<AudioSource*, 10> worldSources{};
    size_t lastUiSource = 0;
    size_t lastWorldSource = 0;
    float themeVolume = 1;
    bool adjustThemeVol = true;
    bool inited = false;
    float muteTime = 0;
    RandomStream random;
};

}  // namespace Zorvane
