#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Zorvane {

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

    void Init() {}
    void PlayUI(UISoundType) {}
    void PlayWorldAudio(AudioClip, Vec3) {}
    void PlayLobbyTheme() {}
    void PlayBattleTheme() {}
    void Mute() {}
    void Unmute() {}

    bool themeIsPlaying = false;
};

}  // namespace Zorvane
