#include "ui/popups/ui_loader.h"

#include "engine/scene/blueprint.h"

namespace Zorvane {

static const ComponentType<UILoader> componentType;

}  // namespace Zorvane
