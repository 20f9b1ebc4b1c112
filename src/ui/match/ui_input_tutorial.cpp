#include "ui/match/ui_input_tutorial.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UIInputTutorial> componentType;

}  // namespace Zorvane
