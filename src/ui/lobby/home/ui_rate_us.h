#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UIRateUs : public UIBase {
public:
    void Trigger(std::string_view /*reason*/) {}
};

}  // namespace Zorvane
