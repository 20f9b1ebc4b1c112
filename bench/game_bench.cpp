#include <algorithm>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "core/core.h"
#include "data/game_data.h"
#include "data/game_settings.h"
#include "drive/driver.h"
#include "engine/base/random.h"
#include "engine/system/clock.h"
#include "engine/system/device_settings.h"
#include "engine/system/resources.h"
#include "fighter/character.h"
#include "match/game_core.h"
#include "match/game_states.h"
#include "match/modes/game_mode_base.h"
#include "support/sandbox.h"

namespace Zorvane {
namespace {

// The whole game in its lobby, where one arena has a pellet in every cell.
class Game {
public:
    Game() {
        const std::string path = "scenes/arenas/World1_Arena3.xml";
        content.Write(path, ReplaceAll(*Resources::Read(path), "theme=", R"(pellets="3000" theme=)"));
        DeviceSettings::SetInt("cons", 1);
        DeviceSettings::SetInt("fs", 1);
        driver.Execute("until uiState Lobby 30");
    }

    void StartArena(int world, int index) {
        GameCore::TargetGameMode = GameMode::Arena;
        GameCore::CurrentArenaData = &Core::GameData->Worlds.GetWorld(world)->arenas.at(index);
        const Ref<GameStates> previous = GameCore::States;
        Core::StartGame(false);
        driver.RunUntil([&] { return !previous && GameStates::IsPlaying(); }, 5);
    }

    Screenshot Draw() { return driver.application.GetEngine().TakeScreenshot(); }

    LogCapture log;
    TemporaryFolder data, content;
    Driver driver{TestConfig(data, content)};
};

// Everyone throws a spell of three elements, and there is a summon for every four fighters.
void KeepTheFightHeavy(int fighters) {
    constexpr PerkType kElements[] = {PerkType::ElementFire, PerkType::ElementWater, PerkType::ElementEarth};
    int summons = 0;
    for (Character* fighter : GameCore::PlayersInRoom) {
        if (fighter->isDead()) continue;
        summons += fighter->IsSummon();
        while (!fighter->IsSummon() && fighter->perksProgress->GetElements().size() < 3)
            fighter->perksProgress->Upgrade(Random.Pick(kElements), false);
    }
    GameCore::Me->undead = true;
    if (summons + 3 < fighters / 4) GameCore::Me->SummonZombie({1, 1, 4});
    if (summons < fighters / 4) GameCore::Me->SummonElemental({1, 1, 0});
}

// An iteration is a second of play; the counters are of single frames.
void HeaviestMatch(benchmark::State& state) {
    const auto fighters = static_cast<int>(state.range(0));
    Game game;
    Core::GameSettings->Bots.BotsNumber = fighters - 1;
    game.StartArena(1, 3);
    // The dead come back for ever, and the ring stays wide.
    GameCore::GameMode->MaxPlayers = GameCore::GameMode->LeftPlayers = 100000;
    game.driver.Execute("run 1");
    game.driver.Execute("hold Fire1 on");
    game.driver.Execute("timing");
    for (auto _ : state) {
        KeepTheFightHeavy(fighters);
        game.driver.Stick(Normalized(Random.InsideUnitCircle() * 8.0f -
                                     Vec2(GameCore::Me->Position().x, GameCore::Me->Position().z)));
        game.driver.Run(1);
    }
    const nlohmann::json timing = game.driver.Execute("timing");
    for (const char* figure : {"meanMs", "p99Ms", "maxMs"}) state.counters[figure] = timing[figure].get<double>();
    state.counters["deaths"] = GameCore::GameMode->Kills;
}
BENCHMARK(HeaviestMatch)->Arg(16)->Arg(32)->Iterations(60)->Unit(benchmark::kMillisecond);

// From the lobby's call to the first frame of the fight, each arena for the first time.
void ArenaLoad(benchmark::State& state) {
    Game game;
    game.driver.Execute("timing");
    int arena = 0;
    for (auto _ : state) {
        game.StartArena(arena / 4 + 1, arena % 4);
        ++arena;
    }
    state.counters["longestFrameMs"] = game.driver.Execute("timing")["maxMs"].get<double>();
}
BENCHMARK(ArenaLoad)->Iterations(24)->Unit(benchmark::kMillisecond);

// A frame of a fight and its picture, five in each arena. Reading the picture back is counted too.
void DrawnFight(benchmark::State& state) {
    constexpr int kFramesPerArena = 5;
    Game game;
    int frame = 0, drawCalls = 0, triangles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (const int arena = frame / kFramesPerArena; frame++ % kFramesPerArena == 0) {
            game.StartArena(arena / 4 + 1, arena % 4);
            GameCore::Me->undead = true;
            game.Draw();
        }
        game.driver.Execute("autoplay 3");
        state.ResumeTiming();

        game.driver.RunFrame();
        const auto stats = game.Draw().stats;
        drawCalls = std::max(drawCalls, stats.drawCalls);
        triangles = std::max(triangles, stats.triangles);
    }
    state.counters["mostDrawCalls"] = drawCalls;
    state.counters["mostTriangles"] = triangles;
}
BENCHMARK(DrawnFight)->Iterations(120)->UseRealTime()->Unit(benchmark::kMillisecond);

void LobbyFrame(benchmark::State& state) {
    Game game;
    game.driver.Execute("dismiss 5");
    for (auto _ : state) game.driver.RunFrame();
}
BENCHMARK(LobbyFrame)->Iterations(3600)->Unit(benchmark::kMillisecond);

// The time is the work of starting; the counter is how long the start-up itself chooses to wait.
void LaunchToLobby(benchmark::State& state) {
    for (auto _ : state) {
        Game game;
        game.Draw();
        state.counters["waitedSeconds"] = Clock::Time();
    }
}
BENCHMARK(LaunchToLobby)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Zorvane
