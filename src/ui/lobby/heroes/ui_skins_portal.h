#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UISkinsPortal : public UIBase {};

}  // namespace Zorvane
