#pragma once

#include "engine/scene/node.h"

namespace Zorvane {

// A finger that keys or a script lay on the on-screen joystick, whose centre carries the tag "JoystickCenter".
class StickFinger {
public:
    // Call it every frame. A zero direction lifts the finger, and so does a joystick that is not on screen.
    void Push(Vec2 direction);

private:
    Ref<Node> center;
    Vec2 position;
    bool down = false;
};

}  // namespace Zorvane
