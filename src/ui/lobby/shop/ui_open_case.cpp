#include "ui/lobby/shop/ui_open_case.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UIOpenCase> componentType;

}  // namespace Zorvane
