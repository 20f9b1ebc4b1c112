#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

// The hub's place for what the lobby would do by itself on a change of screen or scene. There is no such action.
class LobbyAutoActions : public Component {
public:
    void Init() {}
};

}  // namespace Zorvane
