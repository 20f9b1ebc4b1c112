#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UISkinInfo : public UIBase {};

}  // namespace Zorvane
