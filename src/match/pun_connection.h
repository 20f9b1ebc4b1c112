#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

// The room of a match. There is no network: joining makes the player's fighter, and leaving loads the lobby.
class PUNConnection : public Component {
public:
    // Won, lost or left.
    static inline bool GameEnded = false;
    // The player asked to go back while the match was loading.
    static inline bool ForceDisconnect = false;

    void JoinRoom();
    // Without a regular end.
    void LeftRoom();

private:
    static void spawnPlayer();
};

}  // namespace Zorvane
