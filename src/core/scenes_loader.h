#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/core.h"

namespace Zorvane {

class ScenesLoader : public Component {
public:
    static constexpr std::string_view First = "First";
    static constexpr std::string_view Preload = "Preload";
    static constexpr std::string_view Lobby = "Lobby";
    static constexpr std::string_view Level1 = "Level1";
    static constexpr std::string_view Level2 = "Level2";
    static constexpr std::string_view Level3 = "Level3";
    static constexpr std::string_view Arena0 = "World1_Arena0";
    static constexpr std::string_view Arena1 = "World1_Arena1";
    static constexpr std::string_view ResetScene = "Reset";
    static constexpr std::string_view TutorialScene = "TutorialScene";
    // Where matches outside the arenas are played.
    static constexpr std::array GameLevels = {Level1, Level2, Arena0, Arena1};

    // The callback may be empty. A load that is asked for while another is under way follows it.
    void LoadScene(std::string_view name, OnSceneLoaded callback);

    static std::string GetArenaLevel();
    static std::string GetRandomLevel();

private:
    Routine load(std::string name, OnSceneLoaded callback);

    int loadsRequested = 0;
    int loadsFinished = 0;
};

}  // namespace Zorvane
