#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Zorvane {

// The engine's frame as events. Handlers can be added at any time; nothing is raised until the hub has made this.
class GlobalEvents : public Component {
public:
    static inline Event<> onUpdate;
    static inline Event<float> onUpdateDelta;
    // What a long frame adds beyond the second is dropped, so it drifts later.
    static inline Event<> onSecondUpdate;
    static inline Event<> onLateUpdate;
    static inline Event<float> onLateUpdateDelta;  // never raised
    static inline Event<> onFixedUpdate;

private:
    void OnCreate() override;
    void OnFrame(float dt) override;
    void OnLateFrame(float) override { onLateUpdate.Raise(); }
    void OnStep(float) override { onFixedUpdate.Raise(); }

    float secondCounter = 0;
};

}  // namespace Zorvane
