#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class UISkins : public UIBase {
public:
    void TriggerInAppUnlock(int /*unlockedSkinId*/) {}
};

}  // namespace Zorvane
