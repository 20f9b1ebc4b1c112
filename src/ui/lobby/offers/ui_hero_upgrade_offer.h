#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UIHeroUpgradeOffer : public UIBase {
public:
    using UIBase::Show;
    void Show(int /*skinId*/) {}
};

}  // namespace Zorvane
