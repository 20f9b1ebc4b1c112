#pragma once

#include <optional>

#include "engine/base/math.h"

namespace Zorvane {

// Where a point of the world is on the HUD, in canvas units from the bottom left corner. Nothing without a camera.
std::optional<Vec2> OnHud(Vec3 worldPosition);

}  // namespace Zorvane
