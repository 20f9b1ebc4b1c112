#include "ui/lobby/progress/ui_game_worlds.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UIGameWorlds> componentType;

}  // namespace Zorvane
