#pragma once

#include "data/price.h"
#include "ui/ui_base.h"

namespace Zorvane {

enum class ChestOpenType { Ads, Key, Hard };

class UIOpenCase : public UIBase {
public:
    using UIBase::Show;
    void Show(MoneyType, ChestOpenType, Price) {}
};

}  // namespace Zorvane
