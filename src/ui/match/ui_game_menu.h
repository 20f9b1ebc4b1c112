#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UIGameMenu : public UIBase {};

}  // namespace Zorvane
