#pragma once

#include "bots/bot_logic_base.h"

namespace Zorvane {

// Stands still and never throws, dressed as the tutorial's bot.
class BotLogicEmpty : public BotLogicBase {
public:
    StatsContainer GetEquipStats() override;

protected:
    // Tells the controller the tutorial bot's hero and weapon.
    void wearTutorialGear() const;
};

// Plods at the player and never throws: something to practise on.
class BotLogicIOTutorial : public BotLogicEmpty {
public:
    void Init(BotController* controller) override;
    void update(float deltaTime) override;
    void CollisionWithObstacle(const Collision& collision) override { backAway(collision, 0.2f, 0.8f); }
};

}  // namespace Zorvane
