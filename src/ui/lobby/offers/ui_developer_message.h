#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class Text;

// The makers' plea to buy the end of ads.
class UIDeveloperMessage : public UIBase {
public:
    void Init() override;
    void Show() override;
    void Hide() override;

    void Describe(Fields& fields) override;

private:
    Text* priceField = nullptr;
};

}  // namespace Zorvane
