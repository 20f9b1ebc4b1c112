#include "ui/lobby/progress/ui_quests.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UIQuests> componentType;

}  // namespace Zorvane
