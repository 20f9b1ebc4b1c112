#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace Zorvane {

// Work that is spread over frames. A routine does nothing until a component starts it or another routine awaits it:
//     Routine Door::Slam(float delay) {
//         co_await Seconds(delay);
//         co_await Swing();
//     }
// It takes its parameters by value, and a capturing lambda is never one: neither outlives the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        // A started routine and those that it awaits form a chain; the outermost keeps what the innermost waits for.
        promise_type* outermost = this;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::coroutine_handle<> waiting;
        int64_t wakeFrame = 0;
        double wakeTime = 0;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame done) noexcept { return done.promise().caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Awaiting runs the routine at once, and goes on in the frame in which it ends.
    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller);
    void await_resume() const {}

private:
    friend class Scheduler;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

// Resumes in the first later frame by which that much game time has passed.
struct Seconds : std::suspend_always {
    explicit Seconds(float seconds) : seconds(seconds) {}
    void await_suspend(Routine::Frame frame) const;

    float seconds;
};

inline Seconds NextFrame() { return Seconds(0); }

}  // namespace Zorvane
