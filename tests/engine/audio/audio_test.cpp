/*
 * Listens to what the engine really puts out, by recording its loopback output, and checks
 * loudness, volumes, position, clicks and clipping. Recordings hold left and right samples in
 * turn, which is why the measuring helpers step by two or double their lengths. The fixture writes
 * a two-second hum before launching, and tests that change a playing sound let the change settle
 * before they measure. Synthesis, timekeeping without an output and recipe errors are checked
 * without recording.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/recipe.h"
#include "engine/audio/synthesiser.h"
#include "engine/base/parse.h"
#include "support/engine_test.h"

namespace Zorvane {
namespace {

// A first of 1 with a stride of 2 measures the right channel alone. An empty span gives 0.
float Peak(std::span<const float> samples, size_t first = 0, size_t stride = 1) {
    float peak = 0;
    for (size_t i = first; i < samples.size(); i += stride) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

// Of the loudest tenth of a second, in decibels below full scale.
float Loudness(std::span<const float> samples) {
    const size_t stretch = 2 * SamplesIn(0.1f);
    double energy = 0, most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // A running sum over the window: each new square is added and the one that leaves is taken
        // off, so the cost does not grow with the window. A steady 0.1 has a mean square of 0.01,
        // which is -20 dB.
        energy += samples[i] * samples[i] - (i < stretch ? 0 : samples[i - stretch] * samples[i - stretch]);
        most = std::max(most, energy);
    }
    return static_cast<float>(10 * std::log10(most / static_cast<double>(stretch)));
}

// The largest change from one sample of a channel to its next.
float LargestJump(std::span<const float> samples) {
    float jump = 0;
    for (size_t i = 2; i < samples.size(); ++i) jump = std::max(jump, std::abs(samples[i] - samples[i - 2]));
    return jump;
}

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        content.Write("sounds/test.xml",
                      R"(<Sounds><Sound name="hum"><voice pitch="210" length="2"/></Sound></Sounds>)");
        Launch(SoundOutput::Loopback);
    }

    AudioSource* Hum(std::string_view attributes = "") {
        return Spawn(fmt::format(R"(<Node><AudioSource clip="hum" playOnEnable="true" {}/></Node>)", attributes))
            ->Get<AudioSource>();
    }
    // What is heard once the latest changes have settled.
    std::vector<float> Listen() {
        RunFrames(1);
        // The first recording is thrown away, as it may still hold the transition from the old
        // setting.
        Speakers::Record(0.05f);
        return Speakers::Record(0.05f);
    }
};

TEST_F(AudioTest, EveryClipIsEvenlyLoudWithoutClippingAndEffectsEndInSilence) {
    AudioSource* source = Hum();
    for (const AudioClip& clip : AudioClip::All()) {
        SCOPED_TRACE(clip.Name());
        source->Stop();
        // Lets the previous clip die away, so that its tail is not measured as part of the next
        // one.
        Listen();
        source->clip = clip;
        source->Play();
        const std::vector<float> heard = Speakers::Record(std::min(clip.Length(), 3.0f));
        EXPECT_THAT(Peak(heard), testing::AllOf(testing::Gt(0.08f), testing::Lt(0.9f)));
        EXPECT_NEAR(Loudness(heard), -20.5, 6.5);
        // Only a clip shorter than the three-second limit was recorded to its end.
        if (clip.Length() < 3) {
            EXPECT_LT(Peak(std::span(heard).last(20)), 0.005f);
        }
    }
}

TEST_F(AudioTest, TheTunesAreLongAndLoopWithoutASeam) {
    int tunes = 0;
    for (const Recipe& recipe : Recipe::ReadAll()) {
        if (recipe.loopLength == 0) continue;
        SCOPED_TRACE(recipe.name);
        ++tunes;
        const std::vector<int16_t> samples = Synthesise(recipe).samples;
        EXPECT_GE(samples.size(), 2 * SamplesIn(40));
        // The last left and right samples must lie close to the first ones, because a loop plays
        // them one after the other. 600 is under 2% of the 16-bit range.
        EXPECT_NEAR(samples.end()[-2], samples[0], 600);
        EXPECT_NEAR(samples.end()[-1], samples[1], 600);
    }
    // Without this count the test would pass even if no recipe looped.
    EXPECT_EQ(tunes, 2);
}

TEST_F(AudioTest, EachVolumeSilencesWhatItGoverns) {
    Hum(R"(group="Music")");
    Mixer::SetDecibels("SoundsVolume", Mixer::kSilence);
    EXPECT_GT(Peak(Listen()), 0.1f);
    Hum();
    Mixer::SetDecibels("MusicVolume", Mixer::kSilence);
    EXPECT_LT(Peak(Listen()), 1e-4f);
    // The music is still silenced, so what returns here is the second hum, which names no group.
    Mixer::SetDecibels("SoundsVolume", 0);
    EXPECT_GT(Peak(Listen()), 0.1f);

    engine->SetPaused(true);
    EXPECT_EQ(Peak(Speakers::Record(0.1f)), 0);
    engine->SetPaused(false);
    EXPECT_GT(Peak(Listen()), 0.1f);
    Mixer::SetListenerVolume(0);
    EXPECT_LT(Peak(Listen()), 1e-4f);
}

TEST_F(AudioTest, APositionalSoundFadesInAStraightLineOnItsOwnSide) {
    Spawn(R"(<Node position="100 0 0" rotation="0 180 0"><AudioListener/></Node>)");
    AudioSource* source = Hum(R"(positional="true")");
    const auto rightEarAt = [&](float distance) {
        source->node->SetPosition({100 + distance, 0, 0});
        return Peak(Listen(), 1, 2);
    };
    const float full = rightEarAt(5);
    // The fall is linear from full at 5 to nothing at 15, or (15 - distance) / 10: 0.5 at 10 and
    // 0.25 at 12.5.
    EXPECT_NEAR(rightEarAt(10) / full, 0.5f, 0.08f);
    EXPECT_NEAR(rightEarAt(12.5f) / full, 0.25f, 0.05f);
    EXPECT_LT(rightEarAt(15), 1e-4f);
    EXPECT_LT(rightEarAt(-5), full * 0.7f);
}

TEST_F(AudioTest, CuttingASoundOffDoesNotClickAndAPileOfSoundsDoesNotClip) {
    AudioSource* source = Hum();
    std::vector<float> heard = Speakers::Record(0.101f);  // ends near a crest
    const float smooth = LargestJump(heard);
    source->Stop();
    // Joined to the earlier recording so that the jump at the cut itself is measured. A bare cut
    // near a crest would drop to zero within one sample.
    std::ranges::copy(Speakers::Record(0.1f), std::back_inserter(heard));
    EXPECT_LT(LargestJump(heard), 2 * smooth);

    // One hum peaks above 0.1, so fourteen started together would add up to more than 1.4 if
    // nothing held them back.
    for (int i = 0; i < 14; ++i) Hum();
    EXPECT_LE(Peak(Speakers::Record(0.5f)), 1.001f);
}

TEST_F(AudioTest, ASourceKeepsTimeWithNoOutput) {
    Launch();
    // Double pitch halves the two-second hum to one second, so it still plays at 0.9 s and is over
    // at 1.1 s. The looping one must outlast its own length.
    AudioSource *fast = Hum(R"(pitch="2")"), *looping = Hum(R"(loop="true")");
    RunSeconds(0.9f);
    EXPECT_TRUE(fast->IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(fast->IsPlaying());
    RunSeconds(2);
    EXPECT_TRUE(looping->IsPlaying());
}

TEST_F(AudioTest, ABadRecipeNamesItsFileAndLine) {
    content.Write("sounds/test.xml",
                  "<Sounds><Sound name='bad'>\n<phrase notes='C4 H4'><play on='bell'/></phrase></Sound></Sounds>");
    EXPECT_THAT([] { Recipe::ReadAll(); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr("test.xml:2")));
}

}  // namespace
}  // namespace Zorvane
