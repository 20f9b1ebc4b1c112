#include "ui/match/ui_level_progress_effect.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UILevelProgressEffect> componentType;

}  // namespace Zorvane
