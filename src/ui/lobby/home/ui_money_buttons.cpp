#include "ui/lobby/home/ui_money_buttons.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UIMoneyButtons> componentType;

}  // namespace Zorvane
