#include "ui/match/ui_choose_perk.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UIChoosePerk> componentType;

}  // namespace Zorvane
