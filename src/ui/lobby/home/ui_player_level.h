#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UIPlayerLevel : public UIBase {};

}  // namespace Zorvane
