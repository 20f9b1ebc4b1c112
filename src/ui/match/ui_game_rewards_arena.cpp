#include "ui/match/ui_game_rewards_arena.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UIGameRewardsArena> componentType;

}  // namespace Zorvane
