#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/speakers.h"
#include "engine/base/event.h"
#include "engine/render/graphics.h"
#include "engine/system/device.h"

namespace Zorvane {

class PhysicsWorld;
class Window;

// Everything that a run depends on besides its input.
struct EngineConfig {
    DeviceState device;
    // Searched before the game's own content.
    std::vector<std::filesystem::path> extraContent;
    uint64_t seed = 0;
    int64_t utcTicks = 0;
    int utcOffsetSeconds = 0;
    SoundOutput sound = SoundOutput::None;
};

// Starts the engine's parts, runs their frames, and leaves nothing behind. There is one at a time.
class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Advances game time and the wall clock by `dt` seconds.
    void RunFrame(float dt);
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    // While a service's own screen covers the game, the game is paused: frames serve only input and the services.
    void SetCovered(bool value);

    // At most once, and before any screenshot. Throws std::runtime_error when there is no display.
    Window& OpenWindow(std::string_view title);
    // Draws the frame, off screen unless there is a window.
    Screenshot TakeScreenshot();

    // Raised in every frame between input and physics: the moment for answers from outside.
    Event<float> onOutsideAnswers;

private:
    void RunGame(float dt);
    void RunDueSteps(float dt);

    std::unique_ptr<Window> window;
    std::unique_ptr<PhysicsWorld> physics;
    bool covered = false;
    double unsimulatedTime = 0;
    float timeSinceSettingsSave = 0;
};

}  // namespace Zorvane
