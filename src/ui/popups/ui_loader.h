#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

// Covers start-up and scene loads.
class UILoader : public UIBase {};

}  // namespace Zorvane
