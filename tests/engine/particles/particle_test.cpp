/*
 * Runs particle systems for set times and counts what is alive, so rate, life and elapsed time
 * give the expected numbers. It covers a steady emitter with a child, a pooled burst and particles
 * on a canvas with an attractor.
 */
#include "engine/particles/particle_system.h"
#include "support/engine_test.h"

namespace Zorvane {
namespace {

using ParticleTest = EngineTest;

TEST_F(ParticleTest, StoppingReachesTheSystemsBelowAndLetsTheLivingFinish) {
    const RandomStream untouched = Random;
    Node* fire = Spawn(R"(<emitter rate="30" life="1" spread="40"><emitter name="smoke"/></emitter>)");
    auto* flames = fire->Get<ParticleSystem>();
    RunSeconds(3);
    // A rate of 30 with a life of 1 second keeps 30 alive. Half a second after Stop, half of them
    // remain, and after 1.1 seconds the last has died.
    EXPECT_NEAR(flames->ParticleCount(), 30, 1);

    flames->Stop();
    RunSeconds(0.5f);
    EXPECT_NEAR(flames->ParticleCount(), 15, 1);
    RunSeconds(0.6f);
    EXPECT_FALSE(flames->IsPlaying());
    EXPECT_FALSE(fire->Find("smoke")->Get<ParticleSystem>()->IsPlaying());
    // Equal values show that the particles drew nothing from the shared Random.
    EXPECT_EQ(Random.Value(), RandomStream(untouched).Value());
}

TEST_F(ParticleTest, APooledBurstGoesOffOnceWhereItWasPlacedAfterWaking) {
    Node* blast = Spawn(R"(<burst count="7"/>)");
    auto* system = blast->Get<ParticleSystem>();
    for (const float x : {50.0f, -50.0f}) {
        blast->SetActive(true);
        // Play comes before the node is placed, yet the burst must appear at the new place, and
        // with 7 particles, not 14 for waking and playing.
        system->Play();
        blast->SetPosition({x, 0, 0});
        RunFrames(3);
        EXPECT_EQ(system->ParticleCount(), 7);
        EXPECT_NEAR(system->Bounds().center.x, x, 1);
        blast->SetActive(false);
    }
}

TEST_F(ParticleTest, OnACanvasAnAttractorCollectsThemOnceItIsSwitchedOn) {
    Node* screen = Spawn(R"(<Node><Canvas/>
        <canvasParticles space="World" life="9" speed="300" drag="5" attractor="purse" pull="1500" externalForces="false"/>
        <Node name="purse"><RectTransform anchor="topRight"/></Node></Node>)");
    auto* coins = screen->GetInChildren<ParticleSystem>();
    coins->Emit(10);
    RunSeconds(1);
    EXPECT_EQ(coins->ParticleCount(), 10);
    EXPECT_TRUE(Renderer::All().empty());

    coins->limitVelocity = false;
    coins->externalForces = true;
    RunSeconds(0.25f);
    // A life of 9 seconds rules out that the coins die of age, so their vanishing by 0.75 seconds
    // is the attractor's work.
    EXPECT_EQ(coins->ParticleCount(), 10);
    RunSeconds(0.5f);
    EXPECT_EQ(coins->ParticleCount(), 0);
}

}  // namespace
}  // namespace Zorvane
