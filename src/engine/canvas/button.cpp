/*
 * Registers both button types, and reports every press change of a hold button to Input with its
 * name, itself and the new state.
 */
#include "engine/canvas/button.h"

#include "engine/input/input.h"
#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<Button> buttonType;
static const ComponentType<HoldButton> holdButtonType;

void HoldButton::Describe(Fields& fields) {
    Button::Describe(fields);
    fields.Required("buttonName", buttonName);
}

void HoldButton::OnPressChanged() { Input::HoldButton(buttonName, this, IsPressed()); }

}  // namespace Zorvane
