/*
 * Loads the catalogue as soon as the component is created and publishes itself, so that
 * Core::preload can move the parts out.
 */
#include "core/data_loader.h"

#include "engine/scene/blueprint.h"

namespace Zorvane {

static const ComponentType<DataLoader> componentType;

void DataLoader::OnCreate() {
    instance = this;
    gameData = GameData::Load();
    // Built from gameData, which must therefore be loaded first.
    weaponsData = WeaponsData::Load(*gameData);
    gameSettings = GameSettings::Load();
}

}  // namespace Zorvane
