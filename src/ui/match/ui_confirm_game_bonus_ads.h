#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UIConfirmGameBonusAds : public UIBase {};

}  // namespace Zorvane
