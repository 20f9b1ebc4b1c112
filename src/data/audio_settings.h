/*
 * Holds the sound clips of the lobby, the interface and battle, with the mixer groups for music
 * and sounds.
 */
#pragma once

#include <vector>

#include "data/lookup.h"
#include "engine/audio/audio_source.h"

namespace Zorvane {

struct AudioSettings {
    MixerGroup musicGroup = MixerGroup::Music;
    MixerGroup soundsGroup = MixerGroup::Sounds;
    std::vector<AudioClip> LobbyClips, BattleClips;

    std::vector<AudioClip> Clicks, PopupShow, PopupHide;
    AudioClip WeaponChoose, Upgrade, Reward, ClickPlay, LevelUp, ChestOpen, ChestShow, CollectGem, AddExp;

    std::vector<AudioClip> Punches, HitSounds;
    AudioClip PoisonHit, CandyPoisonHit, FireDot, Death, Respawn;
    AudioClip AttackDashSFX, BuffSFX, CircleAttackSFX, DashSFX, FrostbiteSFX, MeleeAttackSFX, ShieldSFX;

    // Picks anew from HitSounds at each call, so a caller that wants the same clip twice must keep
    // it.
    AudioClip HitSound() const { return AnyOf(HitSounds); }
};

}  // namespace Zorvane
