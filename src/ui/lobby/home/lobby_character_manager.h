#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

class LobbyCharacterManager : public Component {
public:
    static void SetActiveLobbyCharacter(bool) {}
    static void CleanBeforeExit() {}
};

}  // namespace Zorvane
