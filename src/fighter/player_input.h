#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Zorvane {

// What steers a fighter. Its owner calls `update` once a frame, before moving.
class PlayerInput : public Component {
public:
    virtual void update(float /*deltaTime*/) {}

    Vec2 Move{0};  // x sideways, y forward; only its direction matters
    Vec2 Rotation{0};
    bool Fire = false;
    bool Action1 = false;
    bool Action2 = false;
};

class PlayerController : public PlayerInput {
public:
    void update(float deltaTime) override;
};

}  // namespace Zorvane
