#pragma once

#include <functional>
#include <vector>

#include "engine/base/math.h"

namespace Zorvane {

class Character;
class Collider;

// Null unless that is a fighter's body.
Character* FighterOf(const Collider& collider);

// The fighters whose bodies touch the sphere; ten at the most.
std::vector<Character*> FightersWithin(Vec3 center, float radius);
// Of those, the ones that `attacker` may hurt: alive, and not on its side.
std::vector<Character*> EnemiesWithin(const Character& attacker, Vec3 center, float radius);

// The closest that passes the test, is on the screen and is nearer than `range`; null when there is none.
Character* NearestFighterInView(Vec3 point, float range, const std::function<bool(const Character*)>& qualifies);

}  // namespace Zorvane
