#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace Zorvane {

// One job on a thread of its own. What the job wrote may be read once `IsRunning` is false. Destruction waits for it.
class Worker {
public:
    explicit Worker(std::function<void()> job);
    ~Worker();

    bool IsRunning() const { return running; }
    void Wait() const { running.wait(true); }

    // For hosts whose clock runs faster than the disk: blocks until no worker is running.
    static void WaitForAll();

private:
    std::atomic<bool> running = true;
    std::thread thread;
};

}  // namespace Zorvane
