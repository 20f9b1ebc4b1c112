#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/node.h"

namespace Zorvane {
class Engine;
}

namespace Zorvane::Platform {

// A service's own screen in front of the game, which is paused for as long as this exists.
class Sheet {
public:
    Sheet(Engine& engine, std::string_view templatePath);
    ~Sheet();
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    void OnTap(std::string_view button, std::function<void()> action);
    void SetText(std::string_view label, std::string_view text);
    void SetVisible(std::string_view part, bool visible);

private:
    Node& Part(std::string_view name) const;

    Engine& engine;
    Ref<Node> root;
};

}  // namespace Zorvane::Platform
