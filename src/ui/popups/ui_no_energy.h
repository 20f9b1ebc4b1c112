#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

// Says that the energy is not enough.
class UINoEnergy : public UIBase {};

}  // namespace Zorvane
