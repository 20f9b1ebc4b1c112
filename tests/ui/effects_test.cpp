/*
 * Spawns small scenes from XML, lets a set time pass and checks what the visual effects have done
 * to their nodes, particles and fog. The cases run on the bare engine but for the last, which
 * needs the lobby's main camera to measure against and moves time on with Do instead of
 * RunSeconds.
 */
#include "engine/animation/animation.h"
#include "engine/canvas/rect_transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/scene/template.h"
#include "engine/system/device.h"
#include "support/engine_test.h"
#include "support/lobby_test.h"
#include "ui/effects/money_particles.h"
#include "ui/lobby/shop/case_graphics.h"

namespace Zorvane {
namespace {

using Effects = EngineTest;
using EffectsInTheLobby = LobbyTest;

TEST_F(Effects, ATurntableAndAnOrbTurnAtTheirSpeeds) {
    const Node* table = Spawn(R"(<Node><WeaponShopRotation rotationSpeed="90"/></Node>)");
    const Node* orb = Spawn("<Node><RandomRotationOrb/></Node>");
    RunSeconds(1);
    // At 90 degrees a second, one second is a quarter turn, which brings the forward axis round to
    // x.
    EXPECT_NEAR(table->Forward().x, 1, 0.01f);

    // The rotation before is undone to leave the turn of a single frame. Only its angle is
    // compared, so the orb may turn about any axis.
    const Quat before = orb->LocalRotation();
    RunFrames(1);
    EXPECT_NEAR(glm::degrees(glm::angle(glm::inverse(before) * orb->LocalRotation())), 180 * kFrameTime, 0.2f);
}

TEST_F(Effects, ARepeatingBurstPlaysWithinItsPeriodAndAsksForSixtyFrames) {
    Device.targetFrameRate = 30;
    const Node* burst = Spawn(R"(<burst life="5 5"><RunParticle period="1"/></burst>)");
    // The particles live for five seconds, so without this the first burst would still be there
    // and the count would prove nothing about the repeat after one second.
    burst->Get<ParticleSystem>()->Clear();
    RunSeconds(1.1f);
    EXPECT_GT(burst->Get<ParticleSystem>()->ParticleCount(), 0u);
    EXPECT_EQ(Device.targetFrameRate, 60);
}

TEST_F(Effects, FogIsOffOnlyWhileThatCameraDraws) {
    auto* camera = Spawn("<Node><Camera/><DisableFogPerCamera/></Node>")->Get<Camera>();
    // Empty until the camera draws. An empty optional does not equal false, so the check also
    // fails if the callback never ran.
    std::optional<bool> fogWhileDrawing;
    camera->onBeforeDraw.Subscribe(camera, [&] { fogWhileDrawing = Light::fog; });
    engine->TakeScreenshot();
    EXPECT_EQ(fogWhileDrawing, false);
    EXPECT_TRUE(Light::fog);
}

TEST_F(Effects, AChestGrowsItsBeamsBurstsAndCanBePutBack) {
    Node* chest = Spawn(R"(
        <Node>
          <CaseGraphics lightParticles="beam"/>
          <Node name="box"/><Node name="beam"/><particles name="openEffect" burst="9" life="2 2"/>
          <Node name="audio1"><AudioSource/></Node><Node name="audio2"><AudioSource/></Node>
        </Node>)");
    chest->Get<CaseGraphics>()->Idle();
    chest->Get<CaseGraphics>()->Open();
    // At 0.8 s the beam has grown to about 0.8 along z and the box is still there; by 1.2 s the
    // burst plays, the box is hidden and the beam is back to nothing.
    RunSeconds(0.8f);
    EXPECT_NEAR(chest->Find("beam")->LocalScale().z, 0.8f, 0.02f);
    EXPECT_TRUE(chest->Find("box")->IsActive());

    RunSeconds(0.4f);
    EXPECT_TRUE(chest->GetInChildren<ParticleSystem>()->IsPlaying());
    EXPECT_FALSE(chest->Find("box")->IsActive());
    EXPECT_EQ(chest->Find("beam")->LocalScale(), Vec3(0));

    chest->Get<CaseGraphics>()->Idle();
    EXPECT_TRUE(chest->Find("box")->IsActive());
}

TEST_F(EffectsInTheLobby, ABillboardFacesTheCameraAndCoinsHangBeforeTheyFly) {
    content.Write("effects.xml", R"(
        <Template>
          <Node>
            <Node name="sign"><LookAtCamera/></Node>
            <Node>
              <Canvas/><MoneyParticles/>
              <canvasParticles name="ps" sprite="coin" life="3 3"/>
              <rect name="getAnimation"><play clip="PopIn"/></rect>
            </Node>
          </Node>
        </Template>)");
    const Node* root = Template::Load("effects").Instantiate();
    const auto* coins = root->GetInChildren<ParticleSystem>();
    Do("run 2");
    EXPECT_NEAR(glm::dot(root->Find("sign")->Forward(), Camera::Main()->node->Forward()), -1, 0.001f);

    root->GetInChildren<MoneyParticles>()->Emit({1, 1, 0}, 7);
    // At 0.4 s the seven coins hang with their speed limited; at 1.05 s in all the limit is off
    // and external forces act on them.
    Do("run 0.4");
    EXPECT_EQ(coins->ParticleCount(), 7u);
    EXPECT_NEAR(coins->node->Get<RectTransform>()->ScreenPosition().x, Camera::Main()->WorldToScreen({1, 1, 0}).x, 1);
    EXPECT_TRUE(coins->limitVelocity && !coins->externalForces);
    Do("run 0.65");
    EXPECT_TRUE(!coins->limitVelocity && coins->externalForces);
    EXPECT_TRUE(root->GetInChildren<Animation>()->IsPlaying());
}

}  // namespace
}  // namespace Zorvane
