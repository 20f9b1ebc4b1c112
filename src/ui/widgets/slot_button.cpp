/*
 * Looks up the parts of a slot once, in Init, which has to run before the fields are used.
 */
#include "ui/widgets/slot_button.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<SlotButton> componentType;

void SlotButton::Init() {
    // Part is deduced from the field passed in, so the field's declared type picks which component
    // is fetched from the child.
    const auto find = [this]<class Part>(Part*& part, std::string_view name) {
        const Node* child = node->Find(name);
        part = child ? child->Get<Part>() : nullptr;
    };
    btn = node->Get<Button>();
    find(slotName, "Text-slot name");
    find(slotImage, "Image-slot");
    find(weaponImage, "Image-weapon");
    find(blockBackground, "Image-lock background");
    find(lockImage, "Image-lock");
    find(lockText, "Text-lock text");
}

}  // namespace Zorvane
