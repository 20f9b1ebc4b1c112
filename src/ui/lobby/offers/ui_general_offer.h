#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UIGeneralOffer : public UIBase {};

}  // namespace Zorvane
