#include "ui/lobby/heroes/perk_item_ui.h"

namespace Zorvane {

static const ComponentType<PerkItemUI> componentType;

}  // namespace Zorvane
