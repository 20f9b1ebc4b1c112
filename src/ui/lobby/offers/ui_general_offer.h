#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

struct OfferData;

class UIGeneralOffer : public UIBase {
public:
    using UIBase::Show;
    void Show(const OfferData&) {}
};

}  // namespace Zorvane
