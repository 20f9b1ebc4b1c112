#include "support/match_test.h"

#include "data/game_data.h"
#include "match/game_states.h"

namespace Zorvane {

void MatchTest::StartArena(int world, int index) {
    if (!driver) LaunchToLobby();
    GameCore::CurrentArenaData = &Core::GameData->Worlds.GetWorld(world)->arenas.at(index);
    StartMode(GameMode::Arena);
}

void MatchTest::StartMode(GameMode mode) {
    if (!driver) LaunchToLobby();
    GameCore::TargetGameMode = mode;
    const Ref<GameStates> previous = GameCore::States;
    Core::StartGame(false);
    if (!RunUntil([&] { return !previous && GameStates::IsPlaying(); }, 5))
        throw std::runtime_error("the match did not start");
    driver->Run(0.1f);
}

std::vector<Character*> MatchTest::LivingBots() {
    std::vector<Character*> bots;
    for (Character* fighter : GameCore::PlayersInRoom) {
        if (fighter->isBot() && !fighter->IsSummon() && fighter->Spawned && !fighter->isDead()) bots.push_back(fighter);
    }
    return bots;
}

void MatchTest::Kill(Character& victim) {
    victim.undead = false;
    // Some heroes dodge a blow, or survive one.
    while (!victim.isDead()) {
        victim.ApplyDamage(victim.perksProgress->maxHealth, victim.isMine() ? nullptr : &Me(), false, false,
                           Character::DamageSource::Weapon);
        victim.undead = false;
    }
}

}  // namespace Zorvane
