/*
 * Plays small clips, written by the fixture, on a figure with two joints and checks the poses and
 * events that result. The clips' heights are offsets from the authored pose, so the arm, placed at
 * 10, shows which clips act on it. The figure has both an Animation and an Animator; the latter
 * starts disabled, so that the first tests drive the joints through the former alone.
 */
#include "engine/animation/animation.h"

#include "engine/animation/animator.h"
#include "engine/render/shape.h"
#include "support/engine_test.h"

namespace Zorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct EventLog : Component, AnimationListener {
    // Copies the name, since a string_view does not keep its text alive.
    void OnAnimationEvent(std::string_view name) override { heard.emplace_back(name); }

    std::vector<std::string> heard;
};

class AnimationTest : public EngineTest {
protected:
    AnimationTest() {
        content.Write("kit/test_clips.xml", R"(<Kit>
            <Clip name="testRise" length="1"><Track node="arm" y="0 2" alpha="1 0"/></Clip>
            <Clip name="testWalk" length="0.5" loop="true">
              <Track node="arm" y="1"/><Track node="leg" y="1"/>
              <Event at="0" name="Left"/><Event at="0.5" name="Right"/>
            </Clip>
            <Clip name="testWave" length="0.5"><Track node="arm" y="5"/></Clip>
            <Controller name="testWalker" flags="Run" triggers="Wave" factors="Pace">
              <Layer>
                <State name="idle"/><State name="run" clip="testWalk" speed="Pace"/>
                <Go from="idle" to="run" when="Run" fade="0.2"/><Go from="run" to="idle" when="!Run"/>
              </Layer>
              <Layer>
                <State name="none"/><State name="wave" clip="testWave"/>
                <Go from="none wave" to="wave" when="Wave"/><Go from="wave" to="none" atEnd="true"/>
              </Layer>
            </Controller></Kit>)");
        Launch();
        figure = Spawn(R"(<Node><Animation/><Animator controller="testWalker" enabled="false"/>
                            <sphere name="arm" position="0 10 0"/><Node name="leg"/></Node>)");
        events = figure->AddComponent<EventLog>();
    }

    float Height(std::string_view joint) const { return figure->Find(joint)->LocalPosition().y; }

    Node* figure;
    EventLog* events;
};

TEST_F(AnimationTest, AClipMovesFromTheAuthoredPoseAndDoesNotDriftWhenReplayed) {
    auto* animation = figure->Get<Animation>();
    for (int round = 0; round < 2; ++round) {
        // The second round must start from 10 again and not from the 12 where the first one ended.
        // Play sets the opening pose at once, before a frame has run.
        animation->Play("testRise");
        EXPECT_EQ(Height("arm"), 10);
        RunSeconds(0.5f);
        EXPECT_NEAR(Height("arm"), 11, 0.01f);
        EXPECT_NEAR(figure->GetInChildren<Shape>()->paint.color.a, 0.5f, 0.01f);
        RunSeconds(0.6f);
        EXPECT_EQ(Height("arm"), 12);
        EXPECT_FALSE(animation->IsPlaying());
    }
}

TEST_F(AnimationTest, HidingSkipsToTheEnd) {
    figure->Get<Animation>()->Play("testRise");
    figure->SetActive(false);
    // No frame has run since Play, so hiding the figure itself must have applied the final pose.
    EXPECT_EQ(Height("arm"), 12);
}

TEST_F(AnimationTest, AMissingClipOrNodeIsLoggedAndTheRestPlays) {
    figure->Get<Animation>()->Play("nothing");
    figure->Find("leg")->name = "peg";
    figure->Get<Animation>()->Play("testWalk");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("nothing"), HasSubstr("kit/test_clips.xml:3")));
    EXPECT_EQ(Height("arm"), 11);
}

TEST_F(AnimationTest, AnAnimatorFadesBetweenStatesAndRaisesEventsAtItsPace) {
    auto* animator = figure->Get<Animator>();
    animator->SetBool("Run", true);
    animator->SetFloat("Pace", 2);
    animator->SetEnabled(true);
    RunSeconds(0.1f);
    // Halfway through the 0.2 s fade the leg has half its offset. The fade keeps to real time
    // although Pace doubles the clip's speed.
    EXPECT_NEAR(Height("leg"), 0.5f, 0.01f);
    RunSeconds(0.35f);
    EXPECT_EQ(Height("leg"), 1);
    // 0.45 s at double pace is 0.9 s of a 0.5 s clip, or 1.8 loops. An event's place is a fraction
    // of the clip, so events fall at 0, 0.5, 1 and 1.5 loops.
    EXPECT_THAT(events->heard, ElementsAre("Left", "Right", "Left", "Right"));
}

TEST_F(AnimationTest, ATriggerPlaysOnceOverTheLayerBelow) {
    auto* animator = figure->Get<Animator>();
    animator->SetEnabled(true);
    animator->SetBool("Run", true);
    animator->SetTrigger("Wave");
    RunSeconds(0.3f);
    // The upper layer replaces the walk's offset instead of adding to it: 10 + 5, not 16. The wave
    // has no track for the leg, which keeps the walk's pose.
    EXPECT_EQ(Height("arm"), 15);
    EXPECT_EQ(Height("leg"), 1);
    // By 0.8 s the 0.5 s wave is over. The trigger must have been used up, or the layer would
    // enter the wave again.
    RunSeconds(0.5f);
    EXPECT_EQ(Height("arm"), 11);

    // No clip turns the leg, so this shows that the defaults also cover what the tracks leave
    // alone.
    figure->Find("leg")->SetLocalRotation(AngleAxis(90, kUp));
    animator->WriteDefaultValues();
    RunFrames(1);
    EXPECT_EQ(Height("arm"), 10);
    EXPECT_EQ(figure->Find("leg")->LocalRotation(), kNoRotation);
}

}  // namespace
}  // namespace Zorvane
