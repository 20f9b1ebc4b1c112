#pragma once

#include "engine/animation/animator.h"

// The parameters of a hero's animator controller. The suffix is the kind: bool, float, number or trigger.
namespace Zorvane::AnimHashes {

inline constexpr AnimatorParameter Dead_b = "Dead";
inline constexpr AnimatorParameter Run_b = "Run";
inline constexpr AnimatorParameter SpeedFactor_f = "SpeedFactor";
inline constexpr AnimatorParameter WeaponType_n = "WeaponType_n";
inline constexpr AnimatorParameter Throw_t = "Throw";
inline constexpr AnimatorParameter Victory_t = "Victory";
inline constexpr AnimatorParameter Lobby_b = "Lobby_b";

}  // namespace Zorvane::AnimHashes
