#include "ui/lobby/equipment/equip_tutorial.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<EquipTutorial> componentType;

}  // namespace Zorvane
