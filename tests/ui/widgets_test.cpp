/*
 * Checks single widgets on small node trees that are spawned from XML, then moved on by frames or
 * seconds before their state is read. Taps are imitated by raising a button's onClick. The sound
 * tests add a fixture that puts its own settings and audio manager into Core's globals and takes
 * them out again at the end; they read what was played from the audio sources.
 */
#include "core/audio_manager.h"
#include "core/core.h"
#include "core/local_settings.h"
#include "data/game_settings.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "engine/system/clock.h"
#include "services/time_manager.h"
#include "support/engine_test.h"
#include "ui/popups/ui_loader.h"
#include "ui/widgets/slot_button.h"
#include "ui/widgets/timer.h"

namespace Zorvane {
namespace {

using WidgetsTest = EngineTest;

// How it is written is in the test of countdowns, which has the texts.
TEST_F(WidgetsTest, ATimerKeepsCallingOnceItIsOver) {
    Node* label = Spawn(R"(<text name="timerField"><Timer/></text>)");
    const auto in = [](int seconds) { return TimeManager::serverTime() + seconds * Clock::kTicksPerSecond; };
    int ends = 0;

    // The first end is 93,665 seconds away (26 * 3600 + 65), far beyond the test. The second Init
    // has to take its place for the callback to run at all.
    label->Get<Timer>()->Init(in(26 * 3600 + 65), [&] { ++ends; });
    label->Get<Timer>()->Init(in(2), [&] { ++ends; });
    RunSeconds(1.5f);
    EXPECT_EQ(ends, 0);
    // Now 3.5 seconds have passed, 1.5 beyond the end. Two calls are expected by then, so one call
    // at the end is not enough, and neither is one per frame right.
    RunSeconds(2);
    EXPECT_EQ(ends, 2);
}

TEST_F(WidgetsTest, OnlyTheLastTabThatWasTappedMovesTheView) {
    // The content is 5000 wide to leave the view a long way to scroll; the two buttons aim at its
    // middle and its far end.
    const Node* root = Spawn(R"(
        <group>
          <hscroll name="scroll"><rect size="5000 100"/></hscroll>
          <button name="middle"><ScrollButton position="0.5"/></button>
          <button name="end"><ScrollButton position="1"/></button>
        </group>)");
    root->Find("end")->Get<Button>()->onClick.Raise();
    // Two frames let the move to the end begin, so that the second tap has a move to overrule. If
    // both went on, the view would not settle near 0.5.
    RunFrames(2);
    root->Find("middle")->Get<Button>()->onClick.Raise();
    RunSeconds(2);

    EXPECT_NEAR(root->GetInChildren<ScrollView>()->NormalizedPosition().x, 0.5f, 0.05f);
    // The tab tapped last has a text colour of its own, and the one before it must be back at the
    // default colour.
    EXPECT_NE(root->Find("middle")->GetInChildren<Text>()->color, Color());
    EXPECT_EQ(root->Find("end")->GetInChildren<Text>()->color, Color());
}

TEST_F(WidgetsTest, ASpriteAnimationCyclesFromItsFirstSprite) {
    const Image* image =
        Spawn(R"(<image><ImageSpriteAnimation image="." maskSprites="coin gem" fps="2"/></image>)")->Get<Image>();
    // At 2 frames a second a change is due every 0.5 seconds. The looks come after 0.55, 1.10 and
    // 1.65 seconds, so after the first, second and third change. The first change therefore has to
    // set the first sprite, coin, and not skip to gem.
    for (const char* sprite : {"coin", "gem", "coin"}) {
        RunSeconds(0.55f);
        EXPECT_EQ(image->sprite, Sprite::Named(sprite));
    }
}

TEST_F(WidgetsTest, ASlotFindsThePartsThatItHas) {
    // The slot has a lock image but no lock text, so Init has to cope with a missing part and
    // leave its pointer null.
    auto* slot = Spawn(R"(<blankbutton><SlotButton/><image name="Image-lock"/></blankbutton>)")->Get<SlotButton>();
    slot->Init();
    EXPECT_TRUE(slot->btn && slot->lockImage);
    EXPECT_FALSE(slot->lockText);
}

TEST_F(WidgetsTest, AScreenChangesOnlyWhenItsConditionDoesAndHidesItselfWhenFirstTouched) {
    struct Counts {
        int shown = 0, hidden = 0;
        bool operator==(const Counts&) const = default;
    };
    // A screen that starts asleep, asked twice to hide or twice to show.
    const struct {
        bool show;
        // Hiding twice reports one hide. Showing twice reports a hide as well as a show, because
        // the sleeping screen first hides itself when it is touched.
        Counts expected;
    } cases[] = {{false, {0, 1}}, {true, {1, 1}}};
    for (const auto& [show, expected] : cases) {
        Node* layer = Spawn(R"(<layer active="false"><UILoader/></layer>)");
        UILoader& screen = *layer->Get<UILoader>();
        Counts counts;
        screen.onShow.Subscribe(nullptr, [&counts] { ++counts.shown; });
        screen.onHide.Subscribe(nullptr, [&counts] { ++counts.hidden; });
        for (int time = 0; time < 2; ++time) screen.SetActive(show);
        EXPECT_EQ(counts, expected) << (show ? "shown" : "hidden");
        EXPECT_EQ(layer->IsActive(), show);
    }

    // With CanvasEnable, hiding switches off the Canvas and leaves the node active, so the node's
    // own state says nothing about whether the screen is visible.
    Node* layered = Spawn(R"(<layer><Canvas/><UILoader animType="CanvasEnable"/></layer>)");
    EXPECT_FALSE(layered->Get<UILoader>()->Active());
    EXPECT_TRUE(layered->IsActive());
    EXPECT_FALSE(layered->Get<Canvas>()->IsEnabled());
    layered->Get<UILoader>()->Show();
    EXPECT_TRUE(layered->Get<Canvas>()->IsEnabled());
}

// With the sound of the interface, which the pop-ups and buttons play through.
class WidgetSounds : public EngineTest {
protected:
    // Each kind of sound has a single clip of its own, so the name of a clip tells which kind was
    // played. Core receives pointers to the fixture's members, and Init comes last, when they are
    // all in place.
    WidgetSounds() {
        settings.Audio = {.Clicks = {AudioClip::Named("reward")},
                          .PopupShow = {AudioClip::Named("level_up")},
                          .PopupHide = {AudioClip::Named("lobby_theme")}};
        Core::GameSettings = &settings;
        Core::LocalSettings = &preferences;
        Core::Audio = Node::Create("audio")->AddComponent<AudioManager>();
        Core::Audio->Init();
    }
    // Runs before the members are destroyed, so Core is not left pointing at settings that are
    // gone.
    ~WidgetSounds() override {
        Core::Audio = nullptr;
        Core::GameSettings = nullptr;
        Core::LocalSettings = nullptr;
    }

    // Stops each source after reading it, so a call reports what has started since the call
    // before. Calling it twice in a row gives an empty list the second time.
    static std::vector<std::string> Played() {
        std::vector<std::string> clips;
        for (AudioSource* source : Core::Audio->node->Find("ui audios")->GetAllInChildren<AudioSource>()) {
            if (source->IsPlaying()) clips.push_back(std::string(source->clip.Name()));
            source->Stop();
        }
        return clips;
    }

    GameSettings settings;
    LocalSettings preferences;
};

TEST_F(WidgetSounds, APopUpSoundsAsItShowsAndHidesAndAButtonAsItIsPressed) {
    auto* popup = Spawn(R"(<layer><UILoader/><PopupSound/></layer>)")->Get<UILoader>();
    EXPECT_THAT(Played(), testing::IsEmpty()) << "hiding itself as it is made is silent";
    popup->Show();
    // The pop-up is already open, so this must add no second sound: the list below holds one clip.
    popup->Show();
    EXPECT_THAT(Played(), testing::ElementsAre("level_up"));
    popup->Hide();
    EXPECT_THAT(Played(), testing::ElementsAre("lobby_theme"));

    Spawn(R"(<button><ClickSound/></button>)")->Get<Button>()->onClick.Raise();
    EXPECT_THAT(Played(), testing::ElementsAre("reward"));

    // A plain rect has neither a screen nor a button for the two components to listen to; each
    // must log its error, in the order in which they are written.
    Spawn(R"(<rect><PopupSound/><ClickSound/></rect>)");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("no ui component", "No button component"));
}

}  // namespace
}  // namespace Zorvane
