#include "ui/popups/ui_loader.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UILoader> componentType;

}  // namespace Zorvane
