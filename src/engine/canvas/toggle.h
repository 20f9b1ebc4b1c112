#pragma once

#include "engine/base/event.h"
#include "engine/canvas/control.h"

namespace Zorvane {

// A switch that a tap turns over.
class Toggle : public Control {
public:
    void SetIsOn(bool value);

    void Describe(Fields& fields) override;
    void OnCreate() override { ShowState(); }

    // Raised for every change, whether the player or code made it.
    Event<bool> onValueChanged;

private:
    void OnTap() override { SetIsOn(!isOn); }
    void ShowState();

    bool isOn = false;
    Node* whenOn = nullptr;
    Node* whenOff = nullptr;
};

}  // namespace Zorvane
