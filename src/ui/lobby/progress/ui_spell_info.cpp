#include "ui/lobby/progress/ui_spell_info.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UISpellInfo> componentType;

}  // namespace Zorvane
