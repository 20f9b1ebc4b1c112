#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UILeaderboards : public UIBase {};

}  // namespace Zorvane
