#include "engine/system/worker.h"

#include <vector>

namespace Zorvane {
namespace {

std::vector<const Worker*> workers;

}  // namespace

Worker::Worker(std::function<void()> job)
    : thread([this, job = std::move(job)] {
          job();
          running = false;
          running.notify_all();
      }) {
    workers.push_back(this);
}

Worker::~Worker() {
    thread.join();
    std::erase(workers, this);
}

void Worker::WaitForAll() {
    for (const Worker* worker : workers) worker->Wait();
}

}  // namespace Zorvane
