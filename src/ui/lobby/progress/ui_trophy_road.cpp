#include "ui/lobby/progress/ui_trophy_road.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UITrophyRoad> componentType;

}  // namespace Zorvane
