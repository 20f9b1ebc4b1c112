#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UILifeForAds : public UIBase {};

}  // namespace Zorvane
