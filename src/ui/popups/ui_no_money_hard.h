#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UINoMoneyHard : public UIBase {};

}  // namespace Zorvane
