#include "ui/lobby/progress/ui_leaderboards.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UILeaderboards> componentType;

}  // namespace Zorvane
