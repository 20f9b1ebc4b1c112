#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/application.h"
#include "app/stick_finger.h"
#include "engine/base/strings.h"

namespace Zorvane {

// The whole game with no window, on a clock of 1/60 s frames that runs as fast as it can. It acts only as a player or
// the device could. docs/driver.md lists the commands.
class Driver {
public:
    static constexpr float kFrameTime = 1.0f / 60;

    explicit Driver(EngineConfig config);

    // Answers {"ok":true,...} or {"ok":false,"error":"..."}.
    nlohmann::json Execute(std::string_view line);

    // What the commands are made of. Each throws std::runtime_error when it cannot be done.
    void RunFrame();
    void Run(float seconds);
    // False when the time ran out first.
    bool RunUntil(const std::function<bool()>& done, float seconds);
    void Tap(std::string_view path);
    // For that long, acknowledges or closes every pop-up that appears.
    void Dismiss(float seconds);
    void Stick(Vec2 direction) { stickDirection = direction; }
    // By its path, or by the name of the input button that it holds.
    void Hold(std::string_view button, bool held);

    Application application;

private:
    using Arguments = std::span<const std::string_view>;
    struct Command;
    static const Command kCommands[];

    nlohmann::json Until(Arguments arguments);
    nlohmann::json Touch(Arguments arguments);
    nlohmann::json Pause(float seconds);
    nlohmann::json SetService(Arguments arguments);
    nlohmann::json Shot(std::string_view file);
    nlohmann::json TakeTiming();

    StickFinger stickFinger;
    Vec2 stickDirection;
    StringMap<std::pair<int, Vec2>> heldFingers;
    int nextFinger = 1000;
    std::vector<float> frameMilliseconds;
};

}  // namespace Zorvane
