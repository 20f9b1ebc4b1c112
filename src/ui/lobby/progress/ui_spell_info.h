#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UISpellInfo : public UIBase {};

}  // namespace Zorvane
