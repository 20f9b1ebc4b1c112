#include "ui/ui_back.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UIBack> componentType;

}  // namespace Zorvane
