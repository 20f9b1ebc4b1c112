#include "ui/lobby/home/ui_lobby.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UILobby> componentType;

}  // namespace Zorvane
