#include "ui/popups/ui_no_money_hard.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UINoMoneyHard> componentType;

}  // namespace Zorvane
