#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

struct Reward;

class UIRewardPopup : public UIBase {
public:
    using UIBase::Show;
    void Show(const Reward&) {}
};

}  // namespace Zorvane
