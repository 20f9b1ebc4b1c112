#include "ui/lobby/equipment/ui_slot_equip.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UISlotEquip> componentType;

}  // namespace Zorvane
