/*
 * Runs scene loads one at a time by means of two counters, and chooses the level for a match.
 */
#include "core/scenes_loader.h"

#include "data/worlds_data.h"
#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "engine/system/log.h"
#include "match/game_core.h"

namespace Zorvane {

void ScenesLoader::LoadScene(std::string_view name, OnSceneLoaded callback) {
    // The routine outlives this call, so it gets its own copy of the name.
    StartRoutine(load(std::string(name), std::move(callback)));
}

// Taking turns keeps a callback from running in some other load's scene.
Routine ScenesLoader::load(std::string name, OnSceneLoaded callback) {
    // Of two requests the second has turn 1 and waits until loadsFinished reaches 1.
    for (const int turn = loadsRequested++; loadsFinished < turn;) co_await NextFrame();
    co_await Scene::LoadAsync(name);
    // Counted before the callback, so a load requested there need not wait for this one.
    ++loadsFinished;
    if (callback && Scene::Name() == name) callback();
}

std::string ScenesLoader::GetArenaLevel() { return GameCore::CurrentArenaData->sceneName; }

std::string ScenesLoader::GetRandomLevel() {
    if (Core::FirstLaunch) return std::string(TutorialScene);
    const std::string_view level = Random.Pick(GameLevels);
    Log::Info("{}", level);
    return std::string(level);
}

}  // namespace Zorvane
