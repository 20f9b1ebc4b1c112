#pragma once

#include <vector>

#include "ui/ui_base.h"

namespace Zorvane {

class Text;

struct NextArenaItem {
    void Describe(Fields& fields);

    Animation* animation = nullptr;
    Text* stageField = nullptr;
};

// After a win, shows for three seconds how far through its world the player has come.
class UINextArenaAlert : public UIBase {
public:
    using UIBase::Show;
    void Show(int completeArenaIndex, int totalArenasNumber);

    void Describe(Fields& fields) override;

private:
    Routine fadeAndHide();

    std::vector<NextArenaItem> items;
};

}  // namespace Zorvane
