#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class Button;

// The back key, on screen.
class UIBack : public UIBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    void onBackClicked();

    Button* btnBack = nullptr;
    bool blocked = false;
};

}  // namespace Zorvane
