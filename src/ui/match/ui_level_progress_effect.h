#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UILevelProgressEffect : public UIBase {};

}  // namespace Zorvane
