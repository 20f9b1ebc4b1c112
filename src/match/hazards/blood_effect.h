#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Zorvane {

class ParticleSystem;

// The splash of a projectile's hit. The particle systems below it take turns.
class BloodEffect : public Component {
public:
    void Emit(Vec3 position, Vec3 rotation);

private:
    void OnCreate() override;

    std::vector<ParticleSystem*> particles;
    size_t currentIndex = 0;
};

}  // namespace Zorvane
