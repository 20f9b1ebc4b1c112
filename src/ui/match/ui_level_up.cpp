#include "ui/match/ui_level_up.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UILevelUp> componentType;

}  // namespace Zorvane
