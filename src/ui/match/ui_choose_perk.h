#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UIChoosePerk : public UIBase {};

}  // namespace Zorvane
