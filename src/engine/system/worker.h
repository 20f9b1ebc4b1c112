#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace Zorvane {

// One job on a thread of its own. What the job wrote may be read once `IsRunning` is false. Destruction waits for it,
// unless the job may hang: such a job owns everything that it touches, and is left to end, or not, on its own.
class Worker {
public:
    enum class Ending { Awaited, MayHang };

    explicit Worker(std::function<void()> job, Ending ending = Ending::Awaited);
    ~Worker();

    bool IsRunning() const;
    void Wait() const;

    // For hosts whose clock runs faster than the disk: blocks until no worker is running, though for none longer than
    // `kSecondsToHang` from its start, as a device goes on without a job that hangs.
    static void WaitForAll();
    // The same, for as long as `longest` from now whatever the workers' age: for a host that held a worker up itself
    // and has let it go, whose clock has meanwhile run on as if the worker hung.
    static void WaitForAll(std::chrono::steady_clock::duration longest);
    static constexpr int kSecondsToHang = 3;

private:
    void WaitUntil(std::chrono::steady_clock::time_point deadline) const;

    struct State {
        mutable std::mutex mutex;
        mutable std::condition_variable ended;
        bool running = true;
    };

    Ending ending;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::shared_ptr<State> state = std::make_shared<State>();
    std::thread thread;
};

}  // namespace Zorvane
