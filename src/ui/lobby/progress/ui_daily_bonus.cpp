#include "ui/lobby/progress/ui_daily_bonus.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UIDailyBonus> componentType;

}  // namespace Zorvane
