#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

class ParticleSystem;

// Plays the particle system beside it again and again, out of step with others like it.
class RunParticle : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnFrame(float dt) override;

    float period = 1;
    float timer = 0;
    ParticleSystem* sys = nullptr;
};

}  // namespace Zorvane
