#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/canvas/control.h"

namespace Zorvane {

// Clicks when a finger lifts inside it.
class Button : public Control {
public:
    Event<> onClick;

private:
    void OnTap() override { onClick.Raise(); }
};

// Holds one of Input's named buttons for as long as a finger is on it.
class HoldButton : public Button {
public:
    void Describe(Fields& fields) override;

    std::string buttonName;

private:
    void OnPressChanged() override;
};

}  // namespace Zorvane
