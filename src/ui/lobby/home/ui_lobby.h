#pragma once

#include "core/core.h"
#include "ui/ui_base.h"

namespace Zorvane {

class OffersContainer;

class UILobby : public UIBase {
public:
    void SetTutorialOverlayShop() {}
    void SetTutorialOverlayEquip() {}
    void SetAchisProgress(int /*completed*/, int /*total*/) {}
    void StartTheGame(bool isOnline, bool /*silent*/) { Core::StartGame(isOnline); }
    void StartTheGameSilent() { StartTheGame(true, true); }
    bool IsStartPending() const { return false; }

    OffersContainer* offersContainer = nullptr;
};

}  // namespace Zorvane
