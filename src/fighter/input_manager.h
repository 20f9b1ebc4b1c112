#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

class InputManager : public Component {};

}  // namespace Zorvane
