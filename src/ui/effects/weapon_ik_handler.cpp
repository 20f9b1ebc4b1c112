/*
 * Stores both hand targets and looks up the node's animator, which stays null until SetIks is
 * called.
 */
#include "ui/effects/weapon_ik_handler.h"

#include "engine/animation/animator.h"
#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<WeaponIKHandler> componentType;

void WeaponIKHandler::SetIks(Node* ik1, Node* ik2) {
    weaponIk1 = ik1;
    weaponIk2 = ik2;
    animator = node->Get<Animator>();
}

}  // namespace Zorvane
