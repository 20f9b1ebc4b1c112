#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UILoader : public UIBase {};

}  // namespace Zorvane
