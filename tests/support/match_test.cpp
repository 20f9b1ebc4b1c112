/*
 * Starts matches for tests on maps of their own and settles them by force. UseMap has to come
 * before the match whose scene it replaces; StartArena picks the arena and leaves the start to
 * StartMode, which launches the game if needed.
 */
#include "support/match_test.h"

#include "data/game_data.h"
#include "match/game_states.h"

namespace Zorvane {

void MatchTest::UseMap(std::string_view settings, std::string_view map) {
    const std::string scene = fmt::format(
        R"(<Scene><Include file="templates/arenas/arena" {}><FloatingIsland>{}</FloatingIsland></Include></Scene>)",
        settings, map);
    for (const char* name : {"arenas/World1_Arena0", "arenas/World1_Arena1", "Level1", "Level2"})
        content.Write(fmt::format("scenes/{}.xml", name), scene);
}

void MatchTest::StartArena(int world, int index) {
    if (!driver) LaunchToLobby();
    GameCore::WorldProgress = nullptr;
    GameCore::WorldStats = nullptr;
    GameCore::CurrentArenaData = &Core::GameData->Worlds.GetWorld(world)->arenas.at(index);
    StartMode(GameMode::Arena);
}

void MatchTest::StartMode(GameMode mode) {
    if (!driver) LaunchToLobby();
    GameCore::TargetGameMode = mode;
    // Becomes empty once the old match is gone. Without it, a match still playing would end the
    // wait before the new one began.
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
        // A survived blow may set this again, which would shield the victim from the next.
        victim.undead = false;
    }
}

}  // namespace Zorvane
