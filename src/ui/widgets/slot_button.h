#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

class Button;
class Image;
class Text;

// The parts of a weapon slot.
class SlotButton : public Component {
public:
    // Finds them by their nodes' names; one that is missing stays null.
    void Init();

    Button* btn = nullptr;
    Text* slotName = nullptr;
    Image* slotImage = nullptr;
    Image* weaponImage = nullptr;
    Image* blockBackground = nullptr;
    Image* lockImage = nullptr;
    Text* lockText = nullptr;
};

}  // namespace Zorvane
