#pragma once

#include "engine/scene/component.h"
#include "ui/timing.h"

namespace Zorvane {

class Text;

// The lobby's way to the miner, with the count of the gems that wait.
class ButtonMiner : public Component {
public:
    void Init();

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { updateTimer.elapsed = updateTimer.period; }
    void OnFrame(float dt) override;

    Node* full = nullptr;
    Text* counter = nullptr;
    int64_t crystalsInsideCache = -1;
    int totalCrystalsCache = -1;
    Interval updateTimer;
};

}  // namespace Zorvane
