#pragma once

#include "match/modes/game_mode_base.h"

namespace Zorvane {

class Character;

// What the two modes with a shrinking ring share: they count deaths, and ask twice a second who is left.
class LastStandingMode : public GameModeBase {
public:
    BattleRoyaleRing* Ring() const override { return ring; }
    virtual int AlivePlayersNumber() const = 0;

protected:
    static constexpr float kVictoryPoseSeconds = 2;

    void OnCreate() override;
    void OnFrame(float dt) override;

    virtual void onDead(Character* character) = 0;
    virtual int CountContenders() const = 0;
    // For each check that finds fewer than two contenders; `finishCounter` says how many have in a row.
    virtual void onLastStanding() = 0;
    void showCounters() const;

    BattleRoyaleRing* ring = nullptr;
    bool gameFinished = false;
    int finishCounter = 0;

private:
    void beginFight();

    bool inited = false;
    float updateArenaFinishTimer = 0;
};

}  // namespace Zorvane
