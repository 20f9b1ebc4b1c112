#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/component.h"

namespace Zorvane {

// The hashed name of an animator parameter.
struct AnimatorParameter {
    constexpr AnimatorParameter(const char* name) : AnimatorParameter(std::string_view(name)) {}
    constexpr AnimatorParameter(std::string_view name) {
        for (char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    }
    bool operator==(const AnimatorParameter&) const = default;

    uint32_t hash = 2166136261u;
};

// Blends between clips by the states and transitions of a kit's <Controller>. It keeps its state while disabled.
class Animator : public Component {
public:
    void SetBool(AnimatorParameter parameter, bool value);
    void SetFloat(AnimatorParameter parameter, float value);
    // Holds until a transition uses it.
    void SetTrigger(AnimatorParameter parameter);
    void ResetTrigger(AnimatorParameter parameter);
    // Back to the authored pose, the first state and the parameters' defaults.
    void WriteDefaultValues();

    void Describe(Fields& fields) override;
};

}  // namespace Zorvane
