#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UIEquipUpgrade : public UIBase {};

}  // namespace Zorvane
