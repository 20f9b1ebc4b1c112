#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UINextArenaAlert : public UIBase {};

}  // namespace Zorvane
