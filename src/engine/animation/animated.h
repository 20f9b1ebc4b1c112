#pragma once

#include <string_view>

namespace Zorvane {

// What a component offers to clips, besides deriving from Component.
class Animated {
public:
    // The number behind a name like "alpha", or null for a name that it does not have. A clip writes to it directly.
    virtual float* AnimatedProperty(std::string_view name) = 0;

protected:
    ~Animated() = default;
};

// Hears the events of the clips that play on its node.
class AnimationListener {
public:
    virtual void OnAnimationEvent(std::string_view name) = 0;

protected:
    ~AnimationListener() = default;
};

}  // namespace Zorvane
