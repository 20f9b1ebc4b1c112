#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Zorvane {

class Character;
class ParticleSystem;

// A pooled pick-up that is tossed into the air when it appears. Taken, it stays until someone returns it.
class FlungItem : public Component {
public:
    void TakeEffect();

    void Describe(Fields& fields) override;

    float spawnTime = 0;
    bool taken = false;

protected:
    // Towards the fighter, give or take `scatter`; any way at all without one.
    void fling(Vec3 position, const Character* magnetTo, float scatter);
    virtual void showGraphics() = 0;

    Node* graphicsGeneral = nullptr;

private:
    ParticleSystem* particles = nullptr;
    float power = 150;
};

class HealthItem : public FlungItem {
public:
    // Only its owner can take it; without one, anybody.
    void Activate(Vec3 position, Character* newOwner, const Character* magnetTo);

    void Describe(Fields& fields) override;

    Ref<Character> owner;

private:
    void showGraphics() override;

    Node* graphicsWithOwnerMine = nullptr;
    Node* graphicsWithOwnerEnemy = nullptr;
};

class PortalCrystal : public FlungItem {
public:
    void Activate(Vec3 position, const Character* magnetTo) { fling(position, magnetTo, 0.2f); }
    // Not at once, so that it is seen to fly.
    bool Takable() const;

private:
    void showGraphics() override;
};

}  // namespace Zorvane
