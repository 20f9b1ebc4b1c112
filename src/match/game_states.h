#pragma once

#include <string>

#include "engine/scene/component.h"
#include "match/game_mode.h"

namespace Zorvane {

// Starts a match: after a moment it brings the player and the bots on, waits, and lets them fight.
class GameStates : public Component {
public:
    static bool IsPlaying();

    void setState(GameState newState, bool spawn);
    // `Timer` as minutes and seconds.
    std::string TimeString() const;

    GameState state = GameState::None;
    float Timer = 0;
    float waitingTime = 0;

private:
    void OnCreate() override { StartRoutine(initializeSoon()); }
    void OnFrame(float dt) override;

    Routine initializeSoon();
    void begin();
    void wait(float dt);

    bool initialized = false;
    bool battleRoyaleCountdownInited = false;
};

}  // namespace Zorvane
