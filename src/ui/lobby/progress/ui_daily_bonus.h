#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UIDailyBonus : public UIBase {};

}  // namespace Zorvane
