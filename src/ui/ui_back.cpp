/*
 * Runs the same back action as the Escape key, a short delay after the button is pressed.
 */
#include "ui/ui_back.h"

#include "core/core.h"
#include "engine/canvas/button.h"
#include "engine/scene/fields.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

const ComponentType<UIBack> componentType;

constexpr float kDelay = 0.1f;  // lets the button be seen to spring back

}  // namespace

void UIBack::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("btnBack", btnBack);
}

void UIBack::OnCreate() {
    init();
    btnBack->onClick.Subscribe(this, &UIBack::onBackClicked);
}

void UIBack::onBackClicked() {
    // Drops presses made during the delay, so a quick double tap goes back once. The flag clears
    // after the action has run.
    if (std::exchange(blocked, true)) return;
    Core::WaitBefore(kDelay, Guarded(this, [this] {
                         Core::UI->BackAction();
                         blocked = false;
                     }));
}

}  // namespace Zorvane
