#pragma once

#include <vector>

#include "engine/base/math.h"

namespace Zorvane {

class Character;

// The fighters whose bodies touch the sphere; ten at the most.
std::vector<Character*> FightersWithin(Vec3 center, float radius);

}  // namespace Zorvane
