/*
 * Defines the component type of a pop-up that adds nothing to UIBase.
 */
#include "ui/popups/ui_no_energy.h"

#include "engine/scene/blueprint.h"

namespace Zorvane {

static const ComponentType<UINoEnergy> componentType;

}  // namespace Zorvane
