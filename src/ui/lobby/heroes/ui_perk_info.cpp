#include "ui/lobby/heroes/ui_perk_info.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UIPerkInfo> componentType;

}  // namespace Zorvane
