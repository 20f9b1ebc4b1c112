#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UIMoneyButtons : public UIBase {};

}  // namespace Zorvane
