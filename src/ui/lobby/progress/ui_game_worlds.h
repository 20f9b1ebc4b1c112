#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UIGameWorlds : public UIBase {};

}  // namespace Zorvane
