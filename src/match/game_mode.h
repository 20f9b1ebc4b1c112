/*
 * Names the kinds of match and the phases one passes through.
 */
#pragma once

namespace Zorvane {

enum class GameMode { IO, BattleRoyale, BossFight, Arena };
enum class GameState { None, Waiting, Game };

}  // namespace Zorvane
