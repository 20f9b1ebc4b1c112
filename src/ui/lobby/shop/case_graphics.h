#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Zorvane {

class AudioSource;
class ParticleSystem;

// A chest in the world: beams of light grow out of it for a second, and then it bursts.
class CaseGraphics : public Component {
public:
    void Idle();
    void Open();

    void Describe(Fields& fields) override;

private:
    void OnFrame(float dt) override;
    void scaleLights(Vec3 scale);

    Node* box = nullptr;
    ParticleSystem* openEffect = nullptr;
    std::vector<Node*> lightParticles;
    AudioSource* audio1 = nullptr;
    AudioSource* audio2 = nullptr;
    bool animationRequest = false;
    bool disableBoxRequest = false;
    float animationTimer = 0;
};

}  // namespace Zorvane
