#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

// The seasonal pack. Only the developer panel opens it.
class UIOffer : public UIBase {
public:
    void Init() override;
    using UIBase::Show;
    // Stays hidden when there is no such pack, or the player has bought it.
    void Show(int offerId);
};

}  // namespace Zorvane
