#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

// Says that the coins are not enough.
class UINoMoney : public UIBase {};

}  // namespace Zorvane
