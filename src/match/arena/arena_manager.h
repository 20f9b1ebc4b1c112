#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

struct ArenaData;
struct WorldData;

// The records of the arena that is being played. They stay the same when the hub moves on to the next.
class ArenaManager : public Component {
public:
    void Init();

    const ArenaData* arenaData = nullptr;
    const WorldData* worldData = nullptr;  // only in the arena mode
    bool finished = false;                 // the player has as many kills as the arena has spawns

private:
    void OnFrame(float) override;
};

}  // namespace Zorvane
