/*
 * Copies the shared control state from `InputManager` into the fighter's own input fields, axes
 * and buttons together, on each update.
 */
#include "fighter/player_input.h"

#include "engine/scene/fields.h"
#include "fighter/input_manager.h"

namespace Zorvane {

static const ComponentType<PlayerController> componentType;

void PlayerController::update(float) {
    Move = InputManager::Move();
    Rotation = InputManager::Rotation();
    Fire = InputManager::Fire;
    Action1 = InputManager::Action1;
    Action2 = InputManager::Action2;
}

}  // namespace Zorvane
