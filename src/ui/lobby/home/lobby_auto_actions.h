#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

class LobbyAutoActions : public Component {
public:
    void Init() {}
};

}  // namespace Zorvane
