#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UIPerkInfo : public UIBase {};

}  // namespace Zorvane
