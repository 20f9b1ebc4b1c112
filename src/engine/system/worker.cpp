/*
 * Runs a job on its own thread and reports its end through a flag, a mutex and a condition
 * variable in shared state. Workers are listed from construction to destruction for `WaitForAll`
 * to walk; the list has no lock, so all of that belongs on one thread.
 */
#include "engine/system/worker.h"

#include <vector>

namespace Zorvane {
namespace {

std::vector<const Worker*> workers;

}  // namespace

// The thread shares the state, so that one left running still has it after the worker has gone.
Worker::Worker(std::function<void()> job, Ending ending)
    : ending(ending), thread([state = state, job = std::move(job)] {
          // Runs outside the lock, so `IsRunning` is not held up by the job. Clearing the flag
          // under the lock makes the job's writes visible to whoever then reads false.
          job();
          const std::scoped_lock lock(state->mutex);
          state->running = false;
          state->ended.notify_all();
      }) {
    workers.push_back(this);
}

Worker::~Worker() {
    if (ending == Ending::MayHang && IsRunning()) {
        thread.detach();
    } else {
        thread.join();
    }
    std::erase(workers, this);
}

bool Worker::IsRunning() const {
    const std::scoped_lock lock(state->mutex);
    return state->running;
}

void Worker::Wait() const {
    std::unique_lock lock(state->mutex);
    state->ended.wait(lock, [this] { return !state->running; });
}

void Worker::WaitUntil(std::chrono::steady_clock::time_point deadline) const {
    std::unique_lock lock(state->mutex);
    state->ended.wait_until(lock, deadline, [this] { return !state->running; });
}

void Worker::WaitForAll() {
    // A worker that started 2 seconds ago is waited for at most 1 more.
    for (const Worker* worker : workers) worker->WaitUntil(worker->start + std::chrono::seconds(kSecondsToHang));
}

void Worker::WaitForAll(std::chrono::steady_clock::duration longest) {
    // One deadline for all, so the waits do not add up.
    const auto deadline = std::chrono::steady_clock::now() + longest;
    for (const Worker* worker : workers) worker->WaitUntil(deadline);
}

}  // namespace Zorvane
