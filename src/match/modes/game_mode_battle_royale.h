#pragma once

#include "match/modes/last_standing_mode.h"

namespace Zorvane {

// Nobody comes back, and summons count among the living.
class GameModeBattleRoyale : public LastStandingMode {
public:
    GameMode Type() const override { return GameMode::BattleRoyale; }
    int AlivePlayersNumber() const override;

private:
    void OnCreate() override;
    void onDead(Character*) override;
    int CountContenders() const override { return AlivePlayersNumber(); }
    void onLastStanding() override;
};

}  // namespace Zorvane
