#include "ui/lobby/home/ui_gdpr.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UIGDPR> componentType;

}  // namespace Zorvane
