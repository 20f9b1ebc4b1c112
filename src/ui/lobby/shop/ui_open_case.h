#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UIOpenCase : public UIBase {};

}  // namespace Zorvane
