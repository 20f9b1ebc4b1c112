#include "ui/lobby/heroes/ui_skin_info.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UISkinInfo> componentType;

}  // namespace Zorvane
