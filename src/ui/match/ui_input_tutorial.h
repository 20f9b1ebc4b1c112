#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UIInputTutorial : public UIBase {};

}  // namespace Zorvane
