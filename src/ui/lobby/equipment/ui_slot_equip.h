#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UISlotEquip : public UIBase {};

}  // namespace Zorvane
