#pragma once

namespace Zorvane {

// Puts process-wide state back when the engine ends, after its last node is gone, so that a test can launch, quit and
// launch again. Declare one beside the state that it looks after:
//     static const AtShutdown forgetAxes([] { axises.clear(); });
class AtShutdown {
public:
    explicit AtShutdown(void (*reset)());

    static void RunAll();
};

}  // namespace Zorvane
