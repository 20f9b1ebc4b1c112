#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

class PUNConnection : public Component {
public:
    static inline bool GameEnded = false;
    static inline bool ForceDisconnect = false;

    void JoinRoom() {}
};

}  // namespace Zorvane
