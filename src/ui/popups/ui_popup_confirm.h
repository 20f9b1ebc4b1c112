#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UIPopupConfirm : public UIBase {};

}  // namespace Zorvane
