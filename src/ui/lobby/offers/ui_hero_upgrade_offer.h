#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UIHeroUpgradeOffer : public UIBase {};

}  // namespace Zorvane
