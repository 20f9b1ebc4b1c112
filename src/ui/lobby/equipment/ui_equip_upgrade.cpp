#include "ui/lobby/equipment/ui_equip_upgrade.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UIEquipUpgrade> componentType;

}  // namespace Zorvane
