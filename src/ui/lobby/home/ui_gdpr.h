#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UIGDPR : public UIBase {};

}  // namespace Zorvane
