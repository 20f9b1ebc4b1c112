#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

class Animator;

// Where a figure's two hands belong on its weapon.
class WeaponIKHandler : public Component {
public:
    void SetIks(Node* ik1, Node* ik2);

    Ref<Node> weaponIk1;
    Ref<Node> weaponIk2;
    Animator* animator = nullptr;
};

}  // namespace Zorvane
