#include "ui/match/ui_game_menu.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UIGameMenu> componentType;

}  // namespace Zorvane
