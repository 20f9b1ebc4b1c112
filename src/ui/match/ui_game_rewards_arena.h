#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UIGameRewardsArena : public UIBase {};

}  // namespace Zorvane
