#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UIBank : public UIBase {};

}  // namespace Zorvane
