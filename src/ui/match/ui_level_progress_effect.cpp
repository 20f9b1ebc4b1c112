/*
 * Flies pooled sparks from a point in the world to the level bar. Emit turns the point into
 * container coordinates and gives the path to idle particles; OnFrame then moves them all. A
 * particle returns itself to the pool by going inactive when its time is up.
 */
#include "ui/match/ui_level_progress_effect.h"

#include "engine/base/random.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/system/clock.h"

namespace Zorvane {
namespace {

const ComponentType<CanvasParticle> particleType;
const ComponentType<UILevelProgressEffect> effectType;

constexpr Vec2 kLevelBar{0.5f, 0.95f};
constexpr float kWidestSwing = Canvas::kReferenceSize.y / 10;

}  // namespace

void CanvasParticle::Describe(Fields& fields) { fields.Optional("animationTime", animationTime); }

void CanvasParticle::Run(Vec2 start, Vec2 end, const Curve* curve) {
    from = start;
    to = end;
    offsetCurve = curve;
    // Picks the direction and size of the swing once per flight; the curve scales it along the
    // way.
    randomOffset = Random.InsideUnitCircle() * kWidestSwing;
    timer = 0;
    SetActive(true);
}

// Keeps the flag and the image's visibility in step, since Emit takes the flag to mean that the
// particle is free.
void CanvasParticle::SetActive(bool active) { node->Get<Image>()->SetEnabled(IsActive = active); }

void CanvasParticle::update(float deltaTime) {
    if (!IsActive) return;
    // The last frame can overshoot: 1.52 s of 1.5 gives t = 1.013. The clamp below makes the path
    // stop at its end point.
    const float t = (timer += deltaTime) / animationTime;
    node->Get<RectTransform>()->anchoredPosition =
        randomOffset * offsetCurve->Evaluate(t) + glm::mix(from, to, Clamp01(t));
    if (timer >= animationTime) SetActive(false);
}

void UILevelProgressEffect::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("containerRt", containerRt);
    fields.Required("particlesCache", particlesCache);
    fields.Required("offsetCurve", offsetCurve);
}

void UILevelProgressEffect::Init() {
    for (CanvasParticle* particle : particlesCache) particle->SetActive(false);
}

void UILevelProgressEffect::Emit(int number, Vec3 worldPosition) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec2 size = containerRt->Size();
    // A point outside the view starts from the nearest edge: a viewport x of 1.3 becomes 1, the
    // full width.
    const Vec2 start = glm::clamp(Vec2(camera->WorldToViewport(worldPosition)), 0.0f, 1.0f) * size;
    for (CanvasParticle* particle : particlesCache) {
        // Busy particles are skipped before the count drops, so they use up none of the requested
        // number.
        if (!particle->IsActive && number-- > 0) particle->Run(start, kLevelBar * size, &offsetCurve);
    }
    OnFrame(Clock::FrameTime());
}

void UILevelProgressEffect::OnFrame(float dt) {
    for (CanvasParticle* particle : particlesCache) particle->update(dt);
}

}  // namespace Zorvane
