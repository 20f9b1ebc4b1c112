#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UINoMoney : public UIBase {};

}  // namespace Zorvane
