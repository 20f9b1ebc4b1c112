#pragma once

#include "app/application.h"
#include "app/stick_finger.h"

namespace Zorvane {

// Plays the game in a window in real time, with the keyboard standing in for fingers.
class DesktopHost {
public:
    // Throws std::runtime_error when there is no display.
    explicit DesktopHost(EngineConfig config);

    // Until the player quits.
    void Run();

private:
    void ApplyKeyboard();
    void WaitWhileMinimized();

    Application application;
    Window& window;
    StickFinger stick;
    bool fiveFingersDown = false;
};

}  // namespace Zorvane
