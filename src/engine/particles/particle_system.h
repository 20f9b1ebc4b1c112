#pragma once

#include "engine/render/renderer.h"

namespace Zorvane {

// Sprites or small shapes that are born, move and fade, in the world or on the canvas that its node is on. It draws
// from a random stream of its own, and costs nothing per frame while it is stopped and has no particles.
class ParticleSystem : public Renderer {
public:
    // These three include the systems below this one. After `Stop` the living particles finish.
    void Play();
    void Stop();
    void Clear();
    void Emit(int count);
    // Emitting, or some particle is alive.
    bool IsPlaying() const;

    void Describe(Fields& fields) override;

    float startSize = 1;
    float startRotation = 0;     // degrees
    bool limitVelocity = true;   // the authored drag applies
    bool externalForces = true;  // the authored attractor pulls
};

}  // namespace Zorvane
