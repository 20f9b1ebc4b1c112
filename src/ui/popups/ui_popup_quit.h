#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UIPopupQuit : public UIBase {};

}  // namespace Zorvane
