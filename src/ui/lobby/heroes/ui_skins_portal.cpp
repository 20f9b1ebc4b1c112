#include "ui/lobby/heroes/ui_skins_portal.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UISkinsPortal> componentType;

}  // namespace Zorvane
