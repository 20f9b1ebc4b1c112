#pragma once

#include <vector>

#include "bots/bot_controller.h"

namespace Zorvane {

// A creature that a fighter has called up. It is placed once, in front of its owner, and never comes back.
class SummonController : public BotController {
public:
    enum class SummonType { None, Zombie, Elemental };

    void InitSummon(Character* summoner, SummonType kind, std::vector<float> figures);

    void update(float deltaTime) override;
    void RandomizeBot(bool isFirstSpawn) override;
    void Spawn() override;

    SummonType type = SummonType::None;
    Ref<Character> owner;
    // Its share of the owner's health, its share of the owner's damage, and its speed.
    std::vector<float> values;

private:
    void switchBotLogic(bool isFirstSpawn) override;

    int spawnNumber = 0;
};

}  // namespace Zorvane
