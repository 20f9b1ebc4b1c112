#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UIEquipItem : public UIBase {};

}  // namespace Zorvane
