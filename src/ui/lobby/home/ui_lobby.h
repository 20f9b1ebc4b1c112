#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class OffersContainer;

class UILobby : public UIBase {
public:
    void SetAchisProgress(int /*completed*/, int /*total*/) {}

    OffersContainer* offersContainer = nullptr;
};

}  // namespace Zorvane
