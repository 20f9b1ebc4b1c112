#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class Button;

// The menu over a match, which goes on behind it.
class UIGameMenu : public UIBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    void askToLeave();

    Button* btnSettings = nullptr;
    Button* btnQuit = nullptr;
    Button* btnContinue = nullptr;
    Button* btnBackground = nullptr;
};

}  // namespace Zorvane
