#pragma once

#include "bots/bot_logic_hunter.h"

namespace Zorvane {

// Fights on its owner's side with a share of the owner's strength, and gives up when the owner dies.
class BotLogicSummon : public BotLogicHunter {
public:
    void update(float deltaTime) final;

protected:
    explicit BotLogicSummon(int heroId) : heroId(heroId) {}

    virtual void step(float dt) = 0;
    Character* owner() const;

private:
    StatsContainer rollEquipment() override;
    bool mayTarget(const Character& other) const override;

    int heroId;
};

// Stays near its owner and bites.
class BotLogicZombie : public BotLogicSummon {
public:
    BotLogicZombie() : BotLogicSummon(29) {}

    void onSpawned() override;

private:
    void step(float dt) override;
    void chooseDestination() override;
    void attack(float dt);

    float zombieAttackTimer = 0;
};

// Turns on the spot and throws.
class BotLogicElemental : public BotLogicSummon {
public:
    BotLogicElemental() : BotLogicSummon(30) {}

    void onSpawned() override;

private:
    void step(float dt) override;
};

}  // namespace Zorvane
