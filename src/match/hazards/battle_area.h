#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Zorvane {

class Character;
class ParticleSystem;

// A pooled patch of ground that acts once a second on the enemies in it, and goes home when its time is up.
class BattleArea : public Component {
public:
    void Init(Character* newOwner, Vec3 pos, float time, int64_t newDamage, float scale);

    void Describe(Fields& fields) override;

protected:
    virtual void onAreaTicked(Character* /*tickChar*/) {}
    virtual void onCharAdded(Character* /*newChar*/) {}
    virtual void onCharRemoved(Character* /*removedChar*/) {}

    Ref<Character> owner;
    int64_t damage = 0;

private:
    void OnFrame(float dt) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void tick();

    ParticleSystem* particles = nullptr;
    std::vector<Ref<Character>> charsInside;
    float timer = 0;
    float untilTick = 0;
    bool stoping = false;
};

// Burns and slows.
class FireArea : public BattleArea {
    void onAreaTicked(Character* tickChar) override;
};

}  // namespace Zorvane
