#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UIHeroOffer : public UIBase {
public:
    using UIBase::Show;
    void Show(int /*skinId*/, int /*discountLevel*/) {}
    int64_t GetTimeLeft(bool /*createStartTimeIfNotExist*/) const { return 0; }
    void ResetStartTime() {}
};

}  // namespace Zorvane
