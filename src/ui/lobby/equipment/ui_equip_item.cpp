#include "ui/lobby/equipment/ui_equip_item.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UIEquipItem> componentType;

}  // namespace Zorvane
