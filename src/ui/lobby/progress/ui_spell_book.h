#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UISpellBook : public UIBase {};

}  // namespace Zorvane
