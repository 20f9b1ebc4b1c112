#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UIQuests : public UIBase {};

}  // namespace Zorvane
