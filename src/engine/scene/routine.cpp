#include "engine/scene/routine.h"

#include "engine/system/clock.h"

namespace Zorvane {

Routine& Routine::operator=(Routine&& other) noexcept {
    std::swap(frame, other.frame);
    return *this;
}

Routine::~Routine() {
    if (frame) frame.destroy();
}

Routine::Frame Routine::await_suspend(Frame caller) {
    frame.promise().caller = caller;
    frame.promise().outermost = caller.promise().outermost;
    return frame;
}

void Seconds::await_suspend(Routine::Frame frame) const {
    // Without the allowance, 0.1 s would take a seventh frame of 1/60 s whenever the sum rounds down.
    constexpr double kRoundingAllowance = 1e-5;
    Routine::promise_type& chain = *frame.promise().outermost;
    chain.waiting = frame;
    chain.wakeFrame = Clock::Frame() + 1;
    chain.wakeTime = Clock::PreciseTime() + seconds - kRoundingAllowance;
}

}  // namespace Zorvane
