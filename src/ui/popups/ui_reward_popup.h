#pragma once

namespace Zorvane {

struct Reward;

class UIRewardPopup {
public:
    void Show(const Reward&) {}
};

}  // namespace Zorvane
