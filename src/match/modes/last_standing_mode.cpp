/*
 * Hides the ring until real play starts, then counts the contenders at intervals and passes low
 * counts to the derived mode. OnCreate must have found the ring before OnFrame can reach
 * beginFight, which runs once. From then on a timer paces the calls to CountContenders, until
 * gameFinished stops them.
 */
#include "match/modes/last_standing_mode.h"

#include "core/core.h"
#include "engine/scene/scene.h"
#include "fighter/character.h"
#include "match/arena/battle_royale_ring.h"
#include "match/game_core.h"
#include "match/game_states.h"
#include "ui/match/ui_game.h"
#include "ui/ui_core.h"

namespace Zorvane {

constexpr float kCheckPeriod = 0.5f;

void LastStandingMode::OnCreate() {
    GameModeBase::OnCreate();
    ring = Scene::Find<BattleRoyaleRing>();
    ring->Init();
    ring->node->SetActive(false);
    Core::UI->battle->UpdateBattleRoyaleNumbers(0, 0);
}

void LastStandingMode::OnFrame(float dt) {
    if (!GameStates::IsPlaying() || !GameCore::Me || GameCore::Me->isCharOnIsland) return;
    if (!std::exchange(inited, true)) beginFight();
    if (gameFinished || (updateArenaFinishTimer += dt) <= kCheckPeriod) return;

    updateArenaFinishTimer = 0;
    // Counts of 3, 1, 1 and 2 make finishCounter 0, 1, 2 and 0, so onLastStanding runs on the
    // middle two checks only.
    finishCounter = CountContenders() < 2 ? finishCounter + 1 : 0;
    if (finishCounter > 0) onLastStanding();
}

// Summons come later, so their deaths are not counted.
void LastStandingMode::beginFight() {
    ring->node->SetActive(true);
    showCounters();
    for (Character* fighter : GameCore::PlayersInRoom) fighter->onDead.Subscribe(this, &LastStandingMode::onDead);
}

void LastStandingMode::showCounters() const {
    Core::UI->battle->UpdateBattleRoyaleNumbers(AlivePlayersNumber(), GameCore::MinePlayerStats->Kills);
}

}  // namespace Zorvane
