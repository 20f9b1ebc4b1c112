#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UIDeveloperMessage : public UIBase {};

}  // namespace Zorvane
