/*
 * Asks a question and runs the callback that fits the answer. Confirm replaces the message and
 * both callbacks, and the buttons, wired once in OnCreate, read whichever are stored when tapped.
 */
#include "ui/popups/ui_popup_confirm.h"

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UIPopupConfirm> componentType;

void UIPopupConfirm::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("messageField", messageField);
    fields.Required("btnYes", btnYes);
    fields.Required("btnNo", btnNo);
    fields.Required("btnBackground", btnBackground);
}

void UIPopupConfirm::OnCreate() {
    init();
    btnYes->onClick.Subscribe(this, [this] { answer(callbackYes); });
    for (Button* button : {btnNo, btnBackground}) button->onClick.Subscribe(this, [this] { answer(callbackNo); });
}

void UIPopupConfirm::Confirm(std::string_view message, OnConfirm yes, OnConfirm no) {
    messageField->SetText(message);
    callbackYes = std::move(yes);
    callbackNo = std::move(no);
    Show();
}

// Takes a copy, because the callback may call Confirm and so overwrite the stored one while it
// runs. An empty callback just closes the pop-up.
void UIPopupConfirm::answer(OnConfirm callback) {
    Hide();
    if (callback) callback();
}

}  // namespace Zorvane
