/*
 * Emits particles by a recipe and moves them until their age reaches 1. Begin arms the emission;
 * each animate phase then moves the living particles, adds those that are due, and puts the
 * component to sleep when nothing plays. Particles are kept in world space or in the node's own
 * space, and MatrixOf lets the same code serve nodes in the world and on a canvas.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>

#include "engine/base/shutdown.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/fields.h"

namespace Zorvane {
namespace {

// How often in a second an attractor can change a particle's velocity by its whole pull.
constexpr float kSteering = 6;

const ComponentType<ParticleSystem> componentType;

uint64_t nextSeed = 0;

// Seeds follow the order of creation, so starting again from 0 gives a later run in the same
// process the same particles.
const AtShutdown restartSeeds([] { nextSeed = 0; });

// Relative to an emitter that points up; AddParticle turns it to the recipe's direction.
struct Launch {
    Vec3 offset;
    Vec3 heading;
};

// Around the y axis.
Launch PickLaunch(const ParticleRecipe& recipe, RandomStream& random) {
    const Vec2 inCircle = random.InsideUnitCircle();
    const Vec3 inDisc(inCircle.x, 0, inCircle.y);
    const Vec3 outward = Normalized(inDisc);
    // 0 degrees points straight up, 90 flat outwards.
    const auto leaning = [&](float degrees) {
        return kUp * std::cos(glm::radians(degrees)) + outward * std::sin(glm::radians(degrees));
    };
    switch (recipe.source) {
        case ParticleRecipe::Source::Cone:
            // The lean grows with the distance from the middle: with a spread of 30, a particle
            // halfway out leans 15. The disc is not scaled for this, so a radius of 0 still gives
            // a fan.
            return {inDisc * recipe.radius, leaning(recipe.spread * glm::length(inDisc))};
        case ParticleRecipe::Source::Circle:
            // Flat outwards, raised by a random part of the spread; a ring raises all by the whole
            // of it.
            return {inDisc * recipe.radius, leaning(90 - recipe.spread * random.Value())};
        case ParticleRecipe::Source::Ring: return {outward * recipe.radius, leaning(90 - recipe.spread)};
        case ParticleRecipe::Source::Sphere: break;
    }
    const Vec3 inBall = random.InsideUnitSphere();
    return {inBall * recipe.radius, Normalized(inBall)};
}

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
    fields.Optional("startSize", startSize);
    fields.Optional("startRotation", startRotation);
    fields.Optional("limitVelocity", limitVelocity);
    fields.Optional("externalForces", externalForces);
    fields.Optional("attractor", attractor);
    recipe.Describe(fields);
}

void ParticleSystem::OnCreate() { random = RandomStream(++nextSeed); }

void ParticleSystem::OnEnable() {
    // Settled here until the next enabling, so that OnDisable undoes just what was done.
    onCanvas = node->GetInParents<Canvas>() != nullptr;
    if (!onCanvas) Renderer::OnEnable();
    if (recipe.playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    if (!onCanvas) Renderer::OnDisable();
    emitting = false;
    particles.clear();
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : node->GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    // Particles already in the air live out their time.
    for (ParticleSystem* system : node->GetAllInChildren<ParticleSystem>()) system->emitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : node->GetAllInChildren<ParticleSystem>()) {
        system->particles.clear();
        // Without this, the next emission would be strewn along the way from the old place.
        system->lastPosition.reset();
    }
}

// Nothing is emitted before the frame's animation, so a pooled effect may be switched on first and placed afterwards.
void ParticleSystem::Begin() {
    // A recipe with none of these emits only through calls of Emit.
    emitting = recipe.burst > 0 || recipe.rate > 0 || recipe.perUnit > 0;
    // Negative while the delay lasts: a delay of 0.5 starts at -0.5, and EmitDue waits until the
    // clock has passed 0.
    clock = -recipe.delay;
    lastPosition.reset();
    if (emitting) SetAsleep(false);
}

void ParticleSystem::Emit(int count) {
    if (!IsRunning()) return;
    const Mat4 emitter = MatrixOf(*node);
    for (int i = 0; i < count; ++i) AddParticle(emitter);
    SetAsleep(false);
}

void ParticleSystem::OnAnimate(float dt) {
    // Moving comes first, so that new particles show for a frame where they were launched.
    MoveParticles(dt);
    if (emitting) EmitDue(dt);
    SetAsleep(!IsPlaying());
}

void ParticleSystem::EmitDue(float dt) {
    const float before = std::exchange(clock, clock + dt);
    if (clock <= 0) return;
    // True once in a round. A looping system sets its clock back to 0 below, and so bursts again
    // in the frame after.
    if (before <= 0) Emit(recipe.burst);

    // Spread along the way that the node has come, so that a fast one leaves a line and not clumps.
    Mat4 emitter = MatrixOf(*node);
    const Vec3 here = emitter[3];
    // The first time after Begin there is no last position, and the way is 0.
    const Vec3 from = std::exchange(lastPosition, here).value_or(here);
    owed += recipe.rate * dt + recipe.perUnit * glm::distance(from, here);
    const int count = std::min(TruncateToInt(owed), recipe.limit);
    // The fraction is carried over: a rate of 50 over 0.03 seconds owes 1.5, so one is emitted now
    // and two in the next such frame. Whole particles beyond the limit are forgotten.
    owed -= std::floor(owed);
    for (int i = 1; i <= count; ++i) {
        // Four particles stand at a quarter, a half, three quarters and the end of the way; its
        // start was served by the frame before.
        emitter[3] = Vec4(glm::mix(from, here, static_cast<float>(i) / count), 1);
        AddParticle(emitter);
    }

    const bool onlyBursts = recipe.rate == 0 && recipe.perUnit == 0;
    // With only a burst the work is done at once, whatever the duration.
    if (!recipe.loop && (onlyBursts || clock >= recipe.duration)) emitting = false;
    if (clock >= recipe.duration) clock = 0;
}

void ParticleSystem::AddParticle(const Mat4& emitter) {
    // At the limit, new particles are left out and old ones stay.
    if (std::ssize(particles) >= recipe.limit) return;
    const auto pick = [&](Vec2 range) { return glm::mix(range.x, range.y, random.Value()); };
    // World particles take the emitter's matrix at birth and no longer follow it; local ones get
    // it through ToWorld.
    const Mat4 frame = recipe.space == ParticleRecipe::Space::World ? emitter : Mat4(1);
    const bool liesOnScreen = onCanvas && recipe.source != ParticleRecipe::Source::Cone;
    // The rotation takes up to the chosen direction. On a canvas, discs and rings are turned to
    // lie in the plane of the screen.
    const Quat aim(kUp, liesOnScreen ? kForward : Normalized(recipe.direction));
    const Launch launch = PickLaunch(recipe, random);
    const Vec3 inBox{random.Value() - 0.5f, random.Value() - 0.5f, random.Value() - 0.5f};
    const float scale = ScaleOf(frame).x;
    // Braced values are evaluated in order, so equal seeds give equal particles; one more draw
    // shifts all that follow. A w of 0 keeps the emitter's position out of the velocity. Life
    // stays above 0 because ageing divides by it.
    particles.push_back({
        .position = frame * Vec4(aim * launch.offset + inBox * recipe.box, 1),
        .velocity = frame * Vec4(aim * launch.heading * pick(recipe.speed), 0),
        .age = 0,
        .life = std::max(pick(recipe.life), 1e-3f),
        .scale = scale,
        .size = startSize * scale * (1 - recipe.sizeJitter * random.Value()),
        .angle = startRotation + (recipe.tumbled ? pick({0, 360}) : 0),
        .spin = pick(recipe.spin),
        .tint = recipe.tints.empty() ? Color() : random.Pick(recipe.tints),
    });
}

void ParticleSystem::MoveParticles(float dt) {
    // Exponential, so the slowing does not depend on the frame rate: a drag of 2 leaves 37% after
    // half a second, in one frame or in many.
    const float slowing = limitVelocity ? std::exp(-recipe.drag * dt) : 1;
    const bool pulled = attractor && externalForces && recipe.pull > 0;
    // The goal is brought into the space in which the particles are kept.
    const Vec3 goal = pulled ? glm::inverse(ToWorld()) * MatrixOf(*attractor)[3] : Vec4();
    for (Particle& particle : particles) {
        particle.velocity = (particle.velocity - kUp * (recipe.gravity * particle.scale * dt)) * slowing;
        if (pulled) {
            const float pull = recipe.pull * particle.scale;
            const Vec3 homing = Normalized(goal - particle.position) * pull;
            particle.velocity = MoveTowards(particle.velocity, homing, pull * kSteering * dt);
            // Closer than one frame's travel counts as arrived, or the particle would overshoot
            // and circle; the age of 1 has it removed below.
            if (glm::distance(goal, particle.position) < pull * dt) particle.age = 1;
        }
        particle.position += particle.velocity * dt;
        particle.angle += particle.spin * dt;
        // Age is the share of life used up: half a second of a life of 2 adds 0.25.
        particle.age += dt / particle.life;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= 1; });
}

Mat4 ParticleSystem::ToWorld() const {
    return recipe.space == ParticleRecipe::Space::Local ? MatrixOf(*node) : Mat4(1);
}

Mat4 ParticleSystem::MatrixOf(const Node& of) const {
    if (!onCanvas) return of.WorldMatrix();
    const Placement placement = Placement::Of(&of);
    const auto inUnits = [](Vec2 pixels, float w) { return Vec4(pixels / Placement::PixelsPerUnit(), 0, w); };
    // Axes have a w of 0 and the centre a w of 1, which makes a matrix like that of a node in the
    // world, but in canvas units.
    return {inUnits(placement.xAxis, 0), inUnits(placement.yAxis, 0), Vec4(kForward, 0),
            inUnits(placement.Center(), 1)};
}

}  // namespace Zorvane
