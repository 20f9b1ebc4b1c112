#pragma once

#include <memory>

#include "data/game_data.h"
#include "data/game_settings.h"
#include "data/weapons_data.h"
#include "engine/scene/component.h"

namespace Zorvane {

// Brings the catalogue in with its scene, for the hub to take.
class DataLoader : public Component {
public:
    static inline Ref<DataLoader> instance;

    std::unique_ptr<GameData> gameData;
    std::unique_ptr<WeaponsData> weaponsData;
    std::unique_ptr<GameSettings> gameSettings;

private:
    void OnCreate() override;
};

}  // namespace Zorvane
