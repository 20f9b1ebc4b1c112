/*
 * Walks a match from None through Waiting to Game, at most one step a frame. Nothing starts until
 * half a second after creation and until `GameCore::Me` is set, since the first step spawns that
 * fighter. `begin` then brings on the bots, and `wait` counts `waitingTime` down to the moment
 * `IsPlaying` turns true.
 */
#include "match/game_states.h"

#include "bots/bots_manager.h"
#include "core/core.h"
#include "core/strings_cache.h"
#include "data/game_settings.h"
#include "engine/scene/fields.h"
#include "fighter/character.h"
#include "match/game_core.h"
#include "match/modes/game_mode_base.h"
#include "ui/match/ui_game.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

const ComponentType<GameStates> componentType;

constexpr float kCountdownSeconds = 2.5f;

bool ShowsCountdown() {
    return GameCore::GameMode->Type() == GameMode::BattleRoyale && GameCore::Me && !GameCore::Me->isCharOnIsland;
}

}  // namespace

bool GameStates::IsPlaying() { return GameCore::States && GameCore::States->state == GameState::Game; }

Routine GameStates::initializeSoon() {
    co_await Seconds(0.5f);
    initialized = true;
}

void GameStates::OnFrame(float dt) {
    if (!initialized || !GameCore::Me) return;
    if (state == GameState::None) {
        begin();
    } else if (state == GameState::Waiting) {
        wait(dt);
    }
}

// Only entering Waiting has side effects. With `spawn` set, `GameCore::Me` must not be null.
void GameStates::setState(GameState newState, bool spawn) {
    state = newState;
    if (state != GameState::Waiting) return;
    battleRoyaleCountdownInited = false;
    Core::UI->SetState(UIState::Game);
    if (spawn) GameCore::Me->SpawnRandom(true);
}

void GameStates::begin() {
    const GameSettings& settings = *Core::GameSettings;
    setState(GameState::Waiting, true);
    Timer = settings.Network.gameTime;
    // `||` binds tighter than `?:`, so either flag alone means no bots.
    const int bots = GameCore::TutorialGame || settings.DebugWithoutBots ? 0 : settings.Bots.BotsNumber;
    for (int i = 0; i < bots; ++i) GameCore::Bots->SpawnBot();
    if (ShowsCountdown()) Core::UI->battle->BattleRoyaleWait();
}

void GameStates::wait(float dt) {
    waitingTime -= dt;
    // `&&` stops before the exchange while more than 2.5 s remain, so the flag is used up only
    // when the countdown is due, and the countdown is tried once per wait.
    if (waitingTime <= kCountdownSeconds && !std::exchange(battleRoyaleCountdownInited, true) && ShowsCountdown()) {
        Core::UI->battle->BattleRoyaleCountDown();
    }
    if (waitingTime <= 0) state = GameState::Game;
}

// A `Timer` of 125.9 is cut to 125, which gives 2 minutes and 5 seconds.
std::string GameStates::TimeString() const {
    const int seconds = TruncateToInt(Timer);
    return Format("{0}:{1}", StringsCache::GetNumberWithZero(seconds / 60),
                  StringsCache::GetNumberWithZero(seconds % 60));
}

}  // namespace Zorvane
