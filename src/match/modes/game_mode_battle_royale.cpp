#include "match/modes/game_mode_battle_royale.h"

#include <algorithm>

#include "core/core.h"
#include "engine/system/log.h"
#include "fighter/character.h"
#include "match/game_core.h"
#include "match/pun_connection.h"

namespace Zorvane {
namespace {

constexpr int kStartingPlayers = 11;
constexpr int kChecksToWin = 2;
// Longer, in case the player is revived.
constexpr int kChecksToLose = 8;

}  // namespace

void GameModeBattleRoyale::OnCreate() {
    LastStandingMode::OnCreate();
    LeftPlayers = kStartingPlayers;
}

int GameModeBattleRoyale::AlivePlayersNumber() const {
    return static_cast<int>(
        std::ranges::count_if(GameCore::PlayersInRoom, [](const Character* fighter) { return !fighter->isDead(); }));
}

void GameModeBattleRoyale::onDead(Character*) {
    showCounters();
    LeftPlayers = AlivePlayersNumber() + 1;
}

void GameModeBattleRoyale::onLastStanding() {
    const Character& me = *GameCore::Me;
    // A player who is still deciding on a revive would come back to a match that can no longer end.
    if (finishCounter < (me.isDead() ? kChecksToLose : kChecksToWin) || Character::meWaitingForAdsLife) return;

    gameFinished = true;
    for (Character* fighter : GameCore::PlayersInRoom) {
        if (!fighter->isDead()) fighter->SetVictory(true);
    }
    Log::Info("finish {}", BoolName(me.isDead()));
    GameCore::SetBattleRoyalePlace(me.viewID, me.isDead() ? AlivePlayersNumber() + 1 : 1);
    if (me.isDead()) return;

    PUNConnection::GameEnded = true;
    if (GameCore::ClaimRunEnd()) Core::WaitBefore(kVictoryPoseSeconds, Guarded(this, GameCore::LeaveToRewards));
}

}  // namespace Zorvane
