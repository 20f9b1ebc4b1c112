#include "ui/lobby/shop/ui_bank.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UIBank> componentType;

}  // namespace Zorvane
