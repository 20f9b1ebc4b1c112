#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Zorvane {

// The state of the on-screen controls. An axis keeps its value until a control writes it again.
class InputManager : public Component {
public:
    static constexpr std::string_view MoveAxisName = "move";
    static constexpr std::string_view RotationAxisName = "rotation";

    static Vec2 Move();
    static Vec2 Rotation();
    static void WriteAxis(const std::string& axis, Vec2 val);

    static inline bool Fire = false;
    static inline bool Action1 = false;
    static inline bool Action2 = false;

private:
    void OnCreate() override;
};

}  // namespace Zorvane
