#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class Button;

// The notice about privacy and terms, which is accepted once on each device.
class UIGDPR : public UIBase {
public:
    // The callback runs once the notice is accepted: at once, and with nothing shown, if it was before.
    void Show(std::function<void()> onAccepted);
    void Show() override;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void finish();

    Button* btnAccept = nullptr;
    Button* btnPP = nullptr;
    Button* btnTU = nullptr;
    std::function<void()> callback;
};

}  // namespace Zorvane
