#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Zorvane {

// Presses down under a finger and clicks when the finger lifts inside it. It greys out when it is not interactable.
class Button : public Component {
public:
    void Describe(Fields& fields) override;

    bool interactable = true;
    Event<> onClick;
};

}  // namespace Zorvane
