#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UIBack : public UIBase {};

}  // namespace Zorvane
