#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Zorvane {

class Animation;
class ParticleSystem;

// Coins that burst from a point of the world, hang for a moment and then fly to a counter, which jumps as they arrive.
class MoneyParticles : public Component {
public:
    void Emit(Vec3 worldPosition, int particlesNumber);

    void Describe(Fields& fields) override;

private:
    void setFlying(bool flying);
    void flyToCounter();

    Animation* getAnimation = nullptr;
    ParticleSystem* ps = nullptr;  // on a rectangle
};

}  // namespace Zorvane
