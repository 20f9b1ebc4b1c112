#pragma once

#include <memory>
#include <string>

#include "bots/bot_logic_base.h"
#include "fighter/player_input.h"

namespace Zorvane {

// A bot's input: its brain steers while it is on the field, and otherwise it waits for the mode to let it on.
//
// At a spawn the fighter takes its gear from the brain that it had, and then gets a new one to fight with.
class BotController : public PlayerInput {
public:
    void update(float deltaTime) override;

    virtual void Init();
    // A new name and a new brain.
    virtual void RandomizeBot(bool isFirstSpawn);
    virtual StatsContainer GetEquipStats() { return botLogic->GetEquipStats(); }
    virtual void Spawn();

    Character* character = nullptr;
    std::unique_ptr<BotLogicBase> botLogic;
    std::string botName;
    int weaponId = 0;
    int skinId = 0;

protected:
    virtual void switchBotLogic(bool isFirstSpawn);
    void OnCollisionEnter(const Collision& collision) override;

    // Bots rest while there is no player in the arena.
    static bool playerIsInArena();

private:
    bool maySpawn() const;

    bool firstSpawn = true;
};

}  // namespace Zorvane
