#include "ui/lobby/heroes/ui_skins.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UISkins> componentType;

}  // namespace Zorvane
