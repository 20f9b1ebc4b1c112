#pragma once

#include <optional>
#include <vector>

#include "engine/base/random.h"
#include "engine/canvas/painter.h"
#include "engine/particles/particle_recipe.h"
#include "engine/render/renderer.h"

namespace Zorvane {

// Sprites or small shapes that are born, move and fade, in the world or on the canvas that its node is on. It draws
// from a random stream of its own, and costs nothing per frame while it is stopped and has no particles.
class ParticleSystem : public Renderer, public CanvasDrawable {
public:
    ParticleSystem() { SetAsleep(true); }

    // These three include the systems below this one. After `Stop` the living particles finish.
    void Play();
    void Stop();
    void Clear();
    void Emit(int count);
    // Emitting, or some particle is alive.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    size_t ParticleCount() const { return particles.size(); }

    Sphere Bounds() const override;
    void Draw(DrawList& list) const override;
    void Draw(const Painter& painter) override;
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    // Stops, and forgets its particles.
    void OnDisable() override;
    void OnAnimate(float dt) override;

    float startSize = 1;
    float startRotation = 0;     // degrees, clockwise
    bool limitVelocity = true;   // the authored drag applies
    bool externalForces = true;  // the authored attractor pulls
    ParticleRecipe recipe;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;  // from 0 to 1
        float life;
        float scale;  // of the node at its birth
        float size;
        float angle;
        float spin;
        Color tint;
    };

    void Begin();
    void EmitDue(float dt);
    void AddParticle(const Mat4& emitter);
    void MoveParticles(float dt);
    // In the world, or on the screen in canvas units.
    Mat4 MatrixOf(const Node& of) const;
    // From the space that the particles are in to the world.
    Mat4 ToWorld() const;
    Color ColorOf(const Particle& particle) const;

    Node* attractor = nullptr;
    RandomStream random;
    std::vector<Particle> particles;
    bool onCanvas = false;
    bool emitting = false;
    float clock = 0;
    float owed = 0;  // the fraction of a particle that is due
    std::optional<Vec3> lastPosition;
};

}  // namespace Zorvane
