#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

// A strip along the top of the lobby's screens, which shrinks on a narrow display to leave room for its neighbour.
class TopBar : public UIBase {
public:
    void Show() override;
    void Describe(Fields& fields) override;

private:
    Node* container = nullptr;
};

}  // namespace Zorvane
