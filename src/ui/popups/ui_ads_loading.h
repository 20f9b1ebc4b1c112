#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UIAdsLoading : public UIBase {};

}  // namespace Zorvane
