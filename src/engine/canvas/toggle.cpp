/*
 * A tap or a call changes the state through SetIsOn, which switches two optional nodes over before
 * it tells the listeners.
 */
#include "engine/canvas/toggle.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<Toggle> componentType;

void Toggle::SetIsOn(bool value) {
    // Setting the same value again raises no event.
    if (isOn == value) return;
    isOn = value;
    ShowState();
    onValueChanged.Raise(value);
}

void Toggle::ShowState() {
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
}

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("isOn", isOn);
    fields.Optional("whenOn", whenOn);
    fields.Optional("whenOff", whenOff);
}

}  // namespace Zorvane
