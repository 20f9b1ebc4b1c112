#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class Button;

// Asks whether to leave the application.
class UIPopupQuit : public UIBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Button* btnYes = nullptr;
    Button* btnNo = nullptr;
};

}  // namespace Zorvane
