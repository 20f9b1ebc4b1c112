/*
 * Wires the two answers of the quit question: both hide the pop-up, and yes also requests the
 * exit.
 */
#include "ui/popups/ui_popup_quit.h"

#include "engine/canvas/button.h"
#include "engine/scene/fields.h"
#include "engine/system/device.h"

namespace Zorvane {

static const ComponentType<UIPopupQuit> componentType;

void UIPopupQuit::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("btnYes", btnYes);
    fields.Required("btnNo", btnNo);
}

void UIPopupQuit::OnCreate() {
    init();
    btnNo->onClick.Subscribe(this, &UIBase::Hide);
    btnYes->onClick.Subscribe(this, [this] {
        Hide();
        // Only raises a flag; this handler returns normally.
        Device.quitRequested = true;
    });
}

}  // namespace Zorvane
