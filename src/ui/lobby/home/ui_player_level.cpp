#include "ui/lobby/home/ui_player_level.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UIPlayerLevel> componentType;

}  // namespace Zorvane
