#include "engine/system/worker.h"

#include <vector>

namespace Zorvane {
namespace {

std::vector<const Worker*> workers;

}  // namespace

// The thread shares the state, so that one left running still has it after the worker has gone.
Worker::Worker(std::function<void()> job, Ending ending)
    : ending(ending), thread([state = state, job = std::move(job)] {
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

void Worker::WaitForAll() {
    for (const Worker* worker : workers) {
        std::unique_lock lock(worker->state->mutex);
        worker->state->ended.wait_until(lock, worker->start + std::chrono::seconds(kSecondsToHang),
                                        [worker] { return !worker->state->running; });
    }
}

}  // namespace Zorvane
