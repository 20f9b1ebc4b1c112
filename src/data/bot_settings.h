#pragma once

#include <string>
#include <vector>

namespace Zorvane {

struct BotData {
    int skinId = 0;
    int level = 0;
    int weapon = 0;
};

struct BotSettings {
    std::vector<BotData> Bots;

    // Dressed as another player of the player's level might be.
    static BotData GetRandomBot();
    static int getRandomSkin(int level);
    static int getRandomWeapon(int level);
};

struct BotNames {
    std::vector<std::string> namesDefault, namesJP, namesKR;

    // One that suits the current language.
    std::string GetRandom() const;
};

}  // namespace Zorvane
