/*
 * Plays sounds through sources that Init creates once and that are then reused. The play calls do
 * nothing before Init. Theme calls only set a clip, a target volume and flags; OnFrame does the
 * actual fading from them. Muting works apart from this, on the listener's volume.
 */
#include "core/audio_manager.h"

#include "core/core.h"
#include "core/local_settings.h"
#include "data/game_settings.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/system/clock.h"
#include "engine/system/log.h"

namespace Zorvane {
namespace {

constexpr float kLowestPitch = 0.9f, kHighestPitch = 1.1f;
constexpr float kFullVolumeWithin = 5, kSilentBeyond = 15;
constexpr float kShortestMute = 1;
// Volume per second.
constexpr float kThemeRise = 1, kThemeFall = 2, kThemeFadeOut = 0.5f;

const AudioSettings& Clips() { return Core::GameSettings->Audio; }

// Sounds not listed here get a random pitch from 0.9 to 1.1 each time they are played, so that
// repeats don't sound identical.
bool KeepsItsPitch(AudioManager::UISoundType type) {
    using enum AudioManager::UISoundType;
    constexpr std::array kSteady{Reward, ClickPlay, ChestOpen, ChestShow, CollectGem, AddExp};
    return std::ranges::count(kSteady, type) > 0;
}

AudioSource* AddSource(Node* node, MixerGroup group) {
    auto* source = node->AddComponent<AudioSource>();
    source->group = group;
    return source;
}

// Switches whole mixer groups to silence and leaves the sources running, so music turned back on
// is heard again without a new PlayTheme.
void ApplySettings() {
    Mixer::SetDecibels("MusicVolume", Core::LocalSettings->Music() ? 0 : Mixer::kSilence);
    Mixer::SetDecibels("SoundsVolume", Core::LocalSettings->Sound() ? 0 : Mixer::kSilence);
}

}  // namespace

void AudioManager::Init() {
    // A stream of its own, so that no sound changes the course of a match.
    random = RandomStream(Clock::UtcTicks());

    themeSource = AddSource(Node::Create("theme audio", node), Clips().musicGroup);
    themeSource->loop = true;
    // Starting from silence makes the first theme fade in.
    themeSource->volume = 0;

    Node* uiNode = Node::Create("ui audios", node);
    for (AudioSource*& source : uiSources) source = AddSource(uiNode, Clips().soundsGroup);

    for (AudioSource*& source : worldSources) {
        source = AddSource(Node::Create("world audio source", node), Clips().soundsGroup);
        source->positional = true;
        source->minDistance = kFullVolumeWithin;
        source->maxDistance = kSilentBeyond;
    }

    Core::LocalSettings->onSettingsChanged.Subscribe(this, ApplySettings);
    inited = true;
    ApplySettings();
}

void AudioManager::PlayUI(UISoundType type) {
    if (!inited) return;
    // The counter only grows and the remainder picks the source: calls 0 to 3 use sources 0 to 3,
    // and call 4 is back at source 0.
    AudioSource& source = *uiSources[lastUiSource++ % uiSources.size()];
    source.pitch = KeepsItsPitch(type) ? 1 : random.Range(kLowestPitch, kHighestPitch);
    source.clip = ClipFor(type);
    source.Play();
}

AudioClip AudioManager::ClipFor(UISoundType type) {
    using enum UISoundType;
    switch (type) {
        case Click: return AnyOf(Clips().Clicks);
        case PopupShow: return AnyOf(Clips().PopupShow);
        case PopupHide: return AnyOf(Clips().PopupHide);
        case Upgrade: return Clips().Upgrade;
        case WeaponChoose: return Clips().WeaponChoose;
        case Death: return Clips().Death;
        case Respawn: return Clips().Respawn;
        case Reward: return Clips().Reward;
        case ClickPlay: return Clips().ClickPlay;
        case LevelUp: return Clips().LevelUp;
        case ChestOpen: return Clips().ChestOpen;
        case ChestShow: return Clips().ChestShow;
        case CollectGem: return Clips().CollectGem;
        case AddExp: return Clips().AddExp;
    }
    return {};
}

AudioClip AudioManager::AnyOf(const std::vector<AudioClip>& clips) {
    // An empty list in the settings gives an empty clip, so Pick never sees a list without
    // entries.
    return clips.empty() ? AudioClip() : random.Pick(clips);
}

void AudioManager::PlayWorldAudio(AudioClip clip, Vec3 position) {
    if (!clip) Log::Error("Clip is null");
    if (!inited) return;
    AudioSource& source = *worldSources[lastWorldSource++ % worldSources.size()];
    source.node->SetPosition(position);
    source.clip = clip;
    source.Play();
}

void AudioManager::PlayLobbyTheme() {
    if (inited) PlayTheme(Clips().LobbyClips);
}

void AudioManager::PlayBattleTheme() {
    if (inited) PlayTheme(Clips().BattleClips);
}

void AudioManager::PlayTheme(const std::vector<AudioClip>& clips) {
    // Without clips the current theme simply plays on.
    if (clips.empty()) return;
    themeSource->clip = AnyOf(clips);
    // Undoes a lower volume set for the last theme and raises adjustThemeVol, without which the
    // fade would not start. The source's own volume is left alone, so there is no jump.
    SetThemeVolume(1);
    themeSource->Play();
    themeIsPlaying = true;
}

void AudioManager::SetThemeVolume(float vol) {
    themeVolume = vol;
    adjustThemeVol = true;
}

void AudioManager::Mute() {
    muteTime = Clock::Time();
    Mixer::SetListenerVolume(0);
}

void AudioManager::Unmute() { Mixer::SetListenerVolume(1); }

void AudioManager::OnFrame(float dt) {
    // The wait keeps a touch made right around the call to Mute from bringing the sound straight
    // back. It stands before the inited check because Mute works without Init too.
    if (!Input::Touches().empty() && Clock::Time() - muteTime > kShortestMute) Unmute();
    if (!inited) return;
    if (themeIsPlaying) {
        FadeThemeToTarget(dt);
    } else {
        FadeThemeOut(dt);
    }
}

void AudioManager::FadeThemeToTarget(float dt) {
    float& volume = themeSource->volume;
    if (adjustThemeVol) {
        // A theme volume of 0.5 aims at 0.325. The rise from silence to the full 0.65 takes 0.65
        // seconds, and a fall goes twice as fast.
        const float target = maxThemeVolume * themeVolume;
        volume = MoveTowards(volume, target, (volume < target ? kThemeRise : kThemeFall) * dt);
        // The exact comparison works because MoveTowards stops on the target itself and does not
        // overshoot. Once the flag is down, only SetThemeVolume moves the volume again, so setting
        // themeIsPlaying alone does not bring back a theme that has faded out.
        adjustThemeVol = volume != target;
    }
    // Holds the volume at 0.65 even if SetThemeVolume was given more than 1.
    volume = glm::clamp(volume, 0.0f, maxThemeVolume);
}

// From full volume this takes 1.3 seconds. The source is paused only in a later frame, once the
// volume is 0, so the theme is not cut off while it can be heard.
void AudioManager::FadeThemeOut(float dt) {
    if (themeSource->volume > 0) {
        themeSource->volume = MoveTowards(themeSource->volume, 0, kThemeFadeOut * dt);
    } else if (themeSource->IsPlaying()) {
        themeSource->Pause();
    }
}

}  // namespace Zorvane
