#include "ui/match/ui_next_arena_alert.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UINextArenaAlert> componentType;

}  // namespace Zorvane
