/*
 * Plays the opening of a chest as a countdown: Open() starts the clock and the first sound, and
 * OnFrame() grows the lights, fires the burst with the second sound and then hides the box. Two
 * flags mark which step is still due, and with neither set a frame does nothing. Idle() stops the
 * effects and puts the box back.
 */
#include "ui/lobby/shop/case_graphics.h"

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/fields.h"

namespace Zorvane {
namespace {

const ComponentType<CaseGraphics> componentType;

// On a timer that runs down.
constexpr float kStart = 1.5f, kBurst = 0.5f, kBoxGone = 0.4f;
constexpr Vec3 kLightAtRest{0.2f}, kLightGrowth{0.15f, 0.15f, 0.75f};

}  // namespace

void CaseGraphics::Describe(Fields& fields) {
    fields.Required("box", box);
    fields.Required("openEffect", openEffect);
    fields.Required("lightParticles", lightParticles);
    fields.Required("audio1", audio1);
    fields.Required("audio2", audio2);
}

void CaseGraphics::Idle() {
    disableBoxRequest = false;
    box->SetActive(true);
    openEffect->Stop();
    scaleLights(kLightAtRest);
    audio1->Stop();
    audio2->Stop();
}

void CaseGraphics::Open() {
    if (openEffect->IsPlaying()) return;
    animationRequest = true;
    animationTimer = kStart;
    audio1->Play();
}

void CaseGraphics::OnFrame(float dt) {
    if (!animationRequest && !disableBoxRequest) return;
    animationTimer -= dt;
    // With 0.5 left on the timer 1.0 second has passed, and the lights have grown from 0.2 to 0.35
    // in x and y and to 0.95 in z. Once the burst has cleared its request they shrink to nothing.
    scaleLights(animationRequest ? kLightAtRest + kLightGrowth * (kStart - animationTimer) : Vec3(0));
    if (animationRequest && animationTimer < kBurst) {
        openEffect->Play();
        audio2->Play();
        disableBoxRequest = true;
        animationRequest = false;
    }
    // kBoxGone lies below kBurst, so the burst has been fired by now, at the latest just above in
    // the same frame.
    if (animationTimer < kBoxGone) {
        box->SetActive(false);
        disableBoxRequest = false;
    }
}

void CaseGraphics::scaleLights(Vec3 scale) {
    for (Node* light : lightParticles) light->SetLocalScale(scale);
}

}  // namespace Zorvane
