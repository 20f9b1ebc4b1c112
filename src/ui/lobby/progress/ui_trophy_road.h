#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UITrophyRoad : public UIBase {};

}  // namespace Zorvane
