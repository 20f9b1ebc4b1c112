#include "match/game_core.h"

#include "engine/base/shutdown.h"

namespace Zorvane {

static const AtShutdown forgetMatch([] {
    GameCore::TargetGameMode = GameMode::IO;
    GameCore::CurrentArenaData = nullptr;
    GameCore::TutorialGame = false;
});

void GameCore::CleanBeforeExit() {}

}  // namespace Zorvane
