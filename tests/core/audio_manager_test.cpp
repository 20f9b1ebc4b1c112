/*
 * Plays sounds and themes through the audio manager for short stretches of engine time, then reads
 * the result from its audio sources and from the mixer. The fixture supplies four named clips and
 * lends its own settings and preferences to Core, taking them back before they are destroyed.
 * Other sounds, the click among them, have no clip.
 */
#include "core/audio_manager.h"

#include "core/core.h"
#include "core/local_settings.h"
#include "data/game_settings.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace Zorvane {
namespace {

using Sound = AudioManager::UISoundType;

class AudioManagerTest : public EngineTest {
protected:
    AudioManagerTest() {
        settings.Audio = {.LobbyClips = {AudioClip::Named("lobby_theme")},
                          .BattleClips = {AudioClip::Named("battle_theme")},
                          .Reward = AudioClip::Named("reward"),
                          .LevelUp = AudioClip::Named("level_up")};
        Core::GameSettings = &settings;
        Core::LocalSettings = &preferences;
        audio->Init();
    }
    ~AudioManagerTest() override {
        Core::GameSettings = nullptr;
        Core::LocalSettings = nullptr;
    }

    GameSettings settings;
    LocalSettings preferences;
    // Declared last, so the component is made after the settings and preferences but before the
    // constructor's body. That is why Init is called by hand there, once Core points at both.
    AudioManager* audio = Node::Create("audio")->AddComponent<AudioManager>();
};

TEST_F(AudioManagerTest, SourcesTakeTurnsAndOnlySomeSoundsVaryInPitch) {
    // There are four sources, so the fifth sound returns to the first. The click uses up the third
    // one's turn although it has no clip.
    for (Sound sound : {Sound::LevelUp, Sound::LevelUp, Sound::Click, Sound::LevelUp, Sound::Reward})
        audio->PlayUI(sound);
    const auto sources = audio->node->Find("ui audios")->GetAllInChildren<AudioSource>();
    EXPECT_EQ(sources[0]->clip.Name(), "reward");
    // This source played a level-up before, so its pitch must have been set back to 1.
    EXPECT_EQ(sources[0]->pitch, 1);
    EXPECT_NEAR(sources[1]->pitch, 1, 0.1f);
    EXPECT_NE(sources[1]->pitch, sources[3]->pitch);
    EXPECT_FALSE(sources[2]->IsPlaying()) << "there are no clicks";

    for (int x = 0; x < 10; ++x) audio->PlayWorldAudio(settings.Audio.Reward, {x, 0, 0});
    // The ten sounds above fill ten sources, and this one falls to the first again: it moves to x
    // 10 and its earlier sound stops. It also logs the only error, as the missing click logs none.
    audio->PlayWorldAudio({}, {10, 0, 0});
    const Node* first = audio->node->Find("world audio source");
    EXPECT_EQ(first->Position().x, 10);
    EXPECT_FALSE(first->Get<AudioSource>()->IsPlaying());
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Clip is null"));
}

TEST_F(AudioManagerTest, AThemeTakesOverAtTheVolumeThatTheFadeHasReached) {
    const AudioSource* theme = audio->node->Find("theme audio")->Get<AudioSource>();
    // Each call moves time on before it reads, so the checks below follow one another on a single
    // timeline.
    const auto volumeAfter = [&](float seconds) {
        RunSeconds(seconds);
        return theme->volume;
    };
    audio->PlayLobbyTheme();
    EXPECT_EQ(volumeAfter(1), 0.65f);
    audio->PauseLobbyTheme();
    EXPECT_NEAR(volumeAfter(0.5f), 0.4f, 1e-3f);
    audio->PlayBattleTheme();
    // Climbs from the 0.4 that the lobby theme had fallen to, not from 0, and the clip has already
    // been changed.
    EXPECT_NEAR(volumeAfter(0.1f), 0.5f, 1e-3f);
    EXPECT_EQ(theme->clip.Name(), "battle_theme");
    audio->SetThemeVolume(0.2f);
    // The goal is now 0.65 * 0.2 = 0.13, and after 0.1 seconds the volume is still on its way down
    // from 0.5.
    EXPECT_NEAR(volumeAfter(0.1f), 0.3f, 1e-3f);
    EXPECT_NEAR(volumeAfter(1), 0.13f, 1e-3f);
    audio->PauseBattleTheme();
    EXPECT_EQ(volumeAfter(1), 0);
    // Once the fade reaches 0, the source stops as well.
    EXPECT_FALSE(theme->IsPlaying());
}

TEST_F(AudioManagerTest, SwitchesSilenceTheirGroupsAndALateTouchEndsAMute) {
    preferences.SetMusic(false);
    EXPECT_EQ(Mixer::GainOf(MixerGroup::Music), 0);
    EXPECT_EQ(Mixer::GainOf(MixerGroup::Sounds), 1);
    preferences.SetSound(false);
    // Turning music back on must not bring the sounds back with it.
    preferences.SetMusic(true);
    EXPECT_GT(Mixer::GainOf(MixerGroup::Music), 0);
    EXPECT_EQ(Mixer::GainOf(MixerGroup::Sounds), 0);

    RunSeconds(5);
    audio->Mute();
    // A touch that begins right after the mute does not end it, and neither does lifting the
    // finger. One that begins 1.9 seconds after the mute ends it within a frame.
    Input::ReportTouch(0, TouchPhase::Began, {});
    RunSeconds(0.9f);
    Input::ReportTouch(0, TouchPhase::Ended, {});
    RunSeconds(1);
    EXPECT_EQ(Mixer::ListenerVolume(), 0);
    Input::ReportTouch(0, TouchPhase::Began, {});
    RunFrames(1);
    EXPECT_EQ(Mixer::ListenerVolume(), 1);
}

}  // namespace
}  // namespace Zorvane
