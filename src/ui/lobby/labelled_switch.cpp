/*
 * Colours two labels to match a toggle and passes its value to the bound callback.
 */
#include "ui/lobby/labelled_switch.h"

#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<LabelledSwitch> componentType;

void LabelledSwitch::Describe(Fields& fields) {
    fields.Required("offField", offField);
    fields.Required("onField", onField);
    fields.Required("toggleOnColor", toggleOnColor);
    fields.Required("toggleOffColor", toggleOffColor);
}

void LabelledSwitch::Bind(bool value, std::function<void(bool)> onChanged) {
    const auto apply = [this, onChanged](bool on) {
        offField->color = on ? toggleOffColor : toggleOnColor;
        onField->color = on ? toggleOnColor : toggleOffColor;
        onChanged(on);
    };
    Toggle& toggle = *node->GetInChildren<Toggle>();
    // Binding again replaces the earlier handler instead of adding a second.
    toggle.onValueChanged.Unsubscribe(this);
    // Set while unsubscribed, so the first report comes from the direct apply call below, even if
    // the toggle already had this value.
    toggle.SetIsOn(value);
    toggle.onValueChanged.Subscribe(this, apply);
    apply(value);
}

}  // namespace Zorvane
