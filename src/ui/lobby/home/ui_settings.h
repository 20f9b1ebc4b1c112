#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UISettings : public UIBase {};

}  // namespace Zorvane
