/*
 * Wraps callbacks in coroutines that wait for seconds or frames and then run them as routines of
 * the hub. All of them pass through StartCoroutineGlobal.
 */
#include "core/core.h"

namespace Zorvane {
namespace {

// The callback is taken by value because the coroutine has to own it through the wait, after the
// caller has returned.
Routine AfterSeconds(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

// Takes a factory, so the inner routine is not even created until the delay is over.
Routine RoutineAfterSeconds(float seconds, std::function<Routine()> makeRoutine) {
    co_await Seconds(seconds);
    co_await makeRoutine();
}

Routine AfterFrames(int frames, std::function<void()> action) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    action();
}

Routine EveryFrame(std::function<bool()> step) {
    do {
        co_await NextFrame();
    } while (step());
}

}  // namespace

void Core::WaitBefore(float seconds, std::function<void()> action) {
    StartCoroutineGlobal(AfterSeconds(seconds, std::move(action)));
}

void Core::waitBeforeRoutine(float seconds, std::function<Routine()> makeRoutine) {
    StartCoroutineGlobal(RoutineAfterSeconds(seconds, std::move(makeRoutine)));
}

void Core::WaitFrameBefore(int frames, std::function<void()> action) {
    StartCoroutineGlobal(AfterFrames(frames, std::move(action)));
}

void Core::Iterate(std::function<bool()> step) { StartCoroutineGlobal(EveryFrame(std::move(step))); }

// Without a hub the routine is dropped and its action never runs.
void Core::StartCoroutineGlobal(Routine routine) {
    if (Instance) Instance->StartRoutine(std::move(routine));
}

}  // namespace Zorvane
