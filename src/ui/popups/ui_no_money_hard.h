#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class Button;

// Says that the gems are not enough, and offers a pack of them.
class UINoMoneyHard : public UIBase {
public:
    using UIBase::Show;
    // `type` is the pack, from 1 (the smallest) to 3.
    void Show(int type);

    void Describe(Fields& fields) override;

private:
    Button* hard1Btn = nullptr;
    Button* hard2Btn = nullptr;
    Button* hard3Btn = nullptr;
};

}  // namespace Zorvane
