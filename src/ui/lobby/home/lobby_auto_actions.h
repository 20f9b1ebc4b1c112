#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

enum class UIState;

// The hub's place for what the lobby does by itself on a change of screen or scene. At present that is nothing.
class LobbyAutoActions : public Component {
public:
    void Init();

private:
    void onUIStateChanged(UIState) {}
    void onSceneLoaded() {}
};

}  // namespace Zorvane
