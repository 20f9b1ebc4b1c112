/*
 * Runs the whole game for a long time and checks that it stays sound under random play, under
 * kills in the middle of a save, and over repeated matches. The environment sets the length and
 * the seed, and the same seed feeds both the game and the test's own dice. Random play turns dice
 * rolls into text commands and checks the log and the balances after each. The kill test forks a
 * child that saves without pause and compares what it announced with what the next launch loads.
 * The match test takes its counts after the first match as the baseline for the later ones.
 */
#include <csignal>
#include <cstdlib>
#include <thread>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/global_events.h"
#include "data/game_data.h"
#include "drive/observer.h"
#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/system/worker.h"
#include "fighter/character.h"
#include "match/game_core.h"
#include "profile/player_data.h"
#include "support/game_test.h"
#include "ui/ui_core.h"

// Short by default. ZORVANE_ENDURANCE=100 makes each a hundred times as long, and ZORVANE_SEED varies them.

namespace Zorvane {
namespace {

// An unset variable gives the fallback, but text that does not start with a number gives 0, and
// with a length of 0 the loops below run no rounds.
int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

class Endurance : public GameTest {
protected:
    Endurance() { config.seed = FromEnvironment("ZORVANE_SEED", 1); }

    const int length = FromEnvironment("ZORVANE_ENDURANCE", 1);
    RandomStream dice{static_cast<uint64_t>(FromEnvironment("ZORVANE_SEED", 1))};
};

class RandomPlay : public Endurance {
protected:
    // One roll chooses the action, and a branch that cannot apply falls through to the next. A
    // roll of 10 is autoplay during a match, a tap outside one, and a plain run when there is
    // nothing to tap.
    std::string NextAction() {
        constexpr std::array kServices{"ads", "store", "backend"};
        // The repeated "ok" is a weight: four picks in six restore a service, so outages tend to
        // end.
        constexpr std::array kHealths{"ok", "ok", "ok", "ok", "fail", "silent"};
        const std::vector<Observer::Control> controls = Observer::Controls();
        const int roll = dice.Range(0, 100);
        if (roll < 25 && GameCore::IsHere()) return fmt::format("autoplay {}", dice.Range(1, 8));
        if (roll < 66 && !controls.empty()) return "tap " + dice.Pick(controls).path;
        if (roll < 88) return fmt::format("run {}", dice.Range(0.0f, 1.5f));
        if (roll < 95) return "back";
        if (roll < 97) return fmt::format("pause {}", dice.Range(1, 330));
        if (roll < 98) return fmt::format("clock {}", dice.Range(-20'000, 100'000));
        // Drawn in a statement of its own because C++ does not fix the order in which arguments
        // are evaluated; two draws in one call could make a seed play differently on another
        // compiler.
        const char* service = dice.Pick(kServices);
        return fmt::format("service {} {}", service, dice.Pick(kHealths));
    }

    // A poor player would never get into most of the screens.
    static void TopUp() {
        using enum MoneyType;
        for (const auto& [type, amount] : {std::pair(Soft, 20'000), {Hard, 200}, {PortalCrystals, 100}, {Key1, 1}}) {
            Core::Player->AddMoney(type, amount, "test", "test");
        }
    }

    void ExpectSoundState() {
        using testing::StartsWith;
        // Only errors with these beginnings are tolerated, and an empty log passes too.
        EXPECT_THAT(log.TakeErrors(),
                    testing::Each(testing::AnyOf(StartsWith("The backend"), StartsWith("Got error setting"),
                                                 StartsWith("Left room without"))));
        if (!Core::Player) return;
        const PlayerBalance& b = Core::Player->Balance();
        EXPECT_GE(std::min({b.SoftMoney, b.HardMoney, b.Key1, b.Key2, b.PortalCrystals, b.RewardAds}), 0);
    }
};

TEST_F(RandomPlay, BreaksNothingAndAlwaysFindsItsWayBackToTheLobby) {
    constexpr int kLongestAbsence = 1500;
    LaunchToLobby();
    std::string history;
    for (int step = 0, lastInLobby = 0; step < 2000 * length; ++step) {
        const std::string action = NextAction();
        // Keeps the last 1500 characters before adding the new action. The min stops the unsigned
        // subtraction from wrapping while the history is still short.
        history = history.substr(history.size() - std::min<size_t>(history.size(), 1500)) + action + "; ";
        SCOPED_TRACE(fmt::format("step {}, after {}", step, history));
        Do(action);
        ExpectSoundState();
        if (Device.quitRequested) Launch();
        if (CanTap("UILobby/btnPlay")) {
            lastInLobby = step;
            if (dice.Range(0, 40) == 0) TopUp();
        }
        // A game stuck from step 400 on fails at step 1900, so the default 2000 steps are enough
        // to notice only when the lobby is lost early.
        ASSERT_LT(step - lastInLobby, kLongestAbsence) << Observer::Read("screens");
        // The expectations above do not end the test by themselves. Stopping here keeps the trace
        // on the action that broke something.
        if (HasFailure()) return;
    }
}

TEST_F(Endurance, AKillWhileSavingLeavesTheLastProfileOrTheOneBefore) {
    LaunchToLobby();
    for (int round = 0; round < 4 * length; ++round) {
        // The game is closed before the fork because a child process gets only the thread that
        // called fork, so it has to launch a game with workers of its own.
        Quit();
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t child = fork();
        // The child never leaves this branch: it loops until it is killed, or ends by _exit, which
        // skips the test framework's clean-up. Waiting for the workers after each save keeps at
        // most one save under way, and so at most one balance in doubt.
        if (child == 0) {
            // Tells each balance just before it starts to save it.
            for (LaunchToLobby();; Worker::WaitForAll()) {
                const int64_t gems = ++Core::Player->Balance().HardMoney;
                if (write(channel[1], &gems, sizeof gems) < 0) _exit(1);
                Core::Player->SaveLocal();
            }
        }
        // While the parent held its own writing end, the draining loop below would never see the
        // end of the pipe.
        close(channel[1]);
        int64_t last = 0;
        // Blocks until the child has announced its first balance, so the launch is over before the
        // random delay of up to 20 ms begins.
        ASSERT_GT(read(channel[0], &last, sizeof last), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(dice.Range(0, 20'000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(channel[0], &last, sizeof last) > 0) continue;
        close(channel[0]);

        LaunchToLobby();
        // If 57 was the last balance announced, the kill came before or after that save was
        // complete, so 57 and 56 are both right. Anything else is a lost or damaged profile.
        ASSERT_THAT(Core::Player->Balance().HardMoney, testing::AnyOf(last, last - 1)) << "round " << round;
    }
}

TEST_F(Endurance, MatchAfterMatchLeavesNothingBehind) {
    LaunchToLobby();
    // Past the first levels, whose tutorial holds the player in the lobby, and past the ads that come by the clock.
    Core::Player->Balance().Level = 5;
    Core::Player->Balance().NoAds = true;
    // What pools and lists have grown to is idle; anything else that is left over is running.
    const auto leftOver = [] {
        return std::array{Scheduler::RoutineCount(), GlobalEvents::onUpdateDelta.HandlerCount(),
                          GlobalEvents::onLateUpdate.HandlerCount(), Core::Player->OnChanged.HandlerCount(),
                          Scene::Roots().size()};
    };
    std::optional<decltype(leftOver())> afterFirst;
    constexpr size_t kBadges = 10;  // that come and go on the lobby's buttons
    size_t mostComponents = 0;
    // The first match only sets the baseline, so the default length of 1 compares two further
    // matches. Long runs stop at 50.
    for (int match = 1; match <= std::min(3 * length, 50); ++match) {
        GameCore::TargetGameMode = GameMode::Arena;
        GameCore::CurrentArenaData = &Core::GameData->Worlds.GetWorld(1)->arenas.front();
        Core::StartGame(false);
        Do("until match.state Game 5");
        GameCore::Me->undead = true;
        Do("autoplay 20");
        for (const char* button : {"UIGame/menuButton", "UIGameMenu/btnQuit", "UIPopupConfirm/btnYes"}) Tap(button);
        Do("until uiState GameRewards 5\ndismiss 5");
        // Passing through the lobby to the loading state before counting puts each count at the
        // same point of the cycle, without which the numbers could not be compared.
        Core::UI->SetState(UIState::Lobby);
        Do("dismiss 15");
        Core::UI->SetState(UIState::Loading);
        Do("run 5");

        const size_t components = Scene::FindAll<Component>().size();
        if (!afterFirst) {
            afterFirst = leftOver();
            mostComponents = components + kBadges;
        }
        EXPECT_LE(components, mostComponents);
        EXPECT_EQ(leftOver(), *afterFirst)
            << "after match " << match << ", out of their pools: " << Core::getPoolsNumbers();
        if (length > 1) fmt::print("match {}: {} nodes, {} MB\n", match, Node::Count(), mallinfo2().uordblks >> 20);
    }
}

}  // namespace
}  // namespace Zorvane
