#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

// Beside a trigger, each of these says which of the island's things the player has touched.
class DamagePoint : public Component {};
class HealPoint : public Component {};
class MaxHealthPoint : public Component {};
class PerkPoint : public Component {};
class NextArenaTeleport : public Component {};

// Scenery that stands only during the tutorial.
class TutorialWalls : public Component {
    void OnStart() override;
};

}  // namespace Zorvane
