#include "ui/lobby/home/ui_rate_us.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UIRateUs> componentType;

}  // namespace Zorvane
