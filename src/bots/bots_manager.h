#pragma once

#include <vector>

#include "bots/summon_controller.h"

namespace Zorvane {

// Makes the match's bots and summons. Each sets itself up in the following frame.
class BotsManager : public Component {
public:
    Character* SpawnBot();
    void SpawnZombie(Character* owner, const std::vector<float>& values) {
        summon(owner, SummonController::SummonType::Zombie, values);
    }
    void SpawnElemental(Character* owner, const std::vector<float>& values) {
        summon(owner, SummonController::SummonType::Elemental, values);
    }

    void OnBotSpawned(BotController* bot) { Bots.push_back(bot); }

    std::vector<Ref<BotController>> Bots;

private:
    static void summon(Character* owner, SummonController::SummonType type, const std::vector<float>& values);
};

}  // namespace Zorvane
