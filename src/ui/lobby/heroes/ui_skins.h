#pragma once

namespace Zorvane {

class UISkins {
public:
    void TriggerInAppUnlock(int /*unlockedSkinId*/) {}
};

}  // namespace Zorvane
