/*
 * Lists what a stand can offer; None also means nothing chosen.
 */
#pragma once

namespace Zorvane {

enum class PowerUpType { None, QuadDamage, Regenerate, Haste };

}  // namespace Zorvane
