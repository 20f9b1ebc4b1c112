#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UILevelUp : public UIBase {
public:
    using UIBase::Show;
    void Show(int /*level*/, int /*exp*/, int /*addExp*/, int /*expForNextLevel*/) {}
};

}  // namespace Zorvane
