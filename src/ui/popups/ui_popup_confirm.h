#pragma once

#include <functional>
#include <string_view>

#include "ui/ui_base.h"

namespace Zorvane {

class Button;
class Text;

using OnConfirm = std::function<void()>;

// Asks a yes-or-no question. A tap beside it means no.
class UIPopupConfirm : public UIBase {
public:
    // The pop-up is hidden by the time either callback runs, so that it may ask again.
    void Confirm(std::string_view message, OnConfirm yes, OnConfirm no);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    void answer(OnConfirm callback);

    Text* messageField = nullptr;
    Button* btnYes = nullptr;
    Button* btnNo = nullptr;
    Button* btnBackground = nullptr;
    OnConfirm callbackYes;
    OnConfirm callbackNo;
};

}  // namespace Zorvane
