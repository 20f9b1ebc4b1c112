#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UIGame : public UIBase {};

}  // namespace Zorvane
