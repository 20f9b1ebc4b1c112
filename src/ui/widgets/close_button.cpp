/*
 * On a click, looks up the screen above the button and hides it; where there is none, the click
 * does nothing.
 */
#include "ui/widgets/close_button.h"

#include "engine/canvas/button.h"
#include "engine/scene/fields.h"
#include "ui/ui_base.h"

namespace Zorvane {

static const ComponentType<CloseButton> componentType;

void CloseButton::OnCreate() {
    node->Get<Button>()->onClick.Subscribe(this, [this] {
        if (auto* screen = node->GetInParents<UIBase>()) screen->Hide();
    });
}

}  // namespace Zorvane
