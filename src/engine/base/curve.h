#pragma once

#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace Zorvane {

// A smooth line through a few keys that never overshoots them, and is level before the first and after the last.
// Authored as pairs of time and value, "0 0, 0.3 1, 1 0", or as one number for a constant.
class Curve {
public:
    Curve(float constant = 0) : keys{{0, constant}} {}
    // In rising order of time.
    explicit Curve(std::vector<Vec2> keys) : keys(std::move(keys)) {}

    float Evaluate(float time) const;

private:
    float SlopeAt(size_t key) const;

    std::vector<Vec2> keys;
};

void Parse(std::string_view text, Curve& curve);

}  // namespace Zorvane
