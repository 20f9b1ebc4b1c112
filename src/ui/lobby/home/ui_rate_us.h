#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UIRateUs : public UIBase {};

}  // namespace Zorvane
