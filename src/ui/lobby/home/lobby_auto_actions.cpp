/*
 * Init subscribes one component to UI state changes and scene loads, so Core::UI must exist before
 * it runs.
 */
#include "ui/lobby/home/lobby_auto_actions.h"

#include "core/core.h"
#include "engine/scene/scene.h"
#include "ui/ui_core.h"

namespace Zorvane {

void LobbyAutoActions::Init() {
    Core::UI->onStateChanged.Subscribe(this, &LobbyAutoActions::onUIStateChanged);
    Scene::onLoaded.Subscribe(this, &LobbyAutoActions::onSceneLoaded);
}

}  // namespace Zorvane
