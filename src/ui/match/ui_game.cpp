#include "ui/match/ui_game.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UIGame> componentType;

}  // namespace Zorvane
