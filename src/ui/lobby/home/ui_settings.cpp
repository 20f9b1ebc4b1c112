#include "ui/lobby/home/ui_settings.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UISettings> componentType;

}  // namespace Zorvane
