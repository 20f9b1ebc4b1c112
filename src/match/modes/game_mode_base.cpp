/*
 * Sets the HUD's three reload indicators to 1 as a mode is created; an overriding `OnCreate` has
 * to call this one to keep that.
 */
#include "match/modes/game_mode_base.h"

#include "core/core.h"
#include "ui/match/ui_game.h"
#include "ui/ui_core.h"

namespace Zorvane {

void GameModeBase::OnCreate() {
    UIGame& hud = *Core::UI->battle;
    hud.SetReloadProgress(1);
    hud.SetAction1ReloadProgress(1);
    hud.SetAction2ReloadProgress(1);
}

}  // namespace Zorvane
