/*
 * Answers the clip's events by looking up the current chest type among the configured sprites and
 * putting the opened or closed picture on the image.
 */
#include "ui/lobby/shop/chest_animation_events.h"

#include "engine/canvas/image.h"
#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<ChestAnimationEvents> componentType;

void ChestSpritesConfig::Describe(Fields& fields) {
    fields.Required("chestType", chestType);
    fields.Required("opened", opened);
    fields.Required("closed", closed);
}

void ChestAnimationEvents::Describe(Fields& fields) {
    fields.Required("image", image);
    fields.Required("sprites", sprites);
}

void ChestAnimationEvents::OnAnimationEvent(std::string_view name) {
    if (name == "SetOpen") SetOpen();
    if (name == "SetClosed") SetClosed();
}

// The argument picks the field, so both looks share one search. The first entry of the chest's
// type wins; with none, the image keeps its picture.
void ChestAnimationEvents::show(Sprite ChestSpritesConfig::*look) {
    const auto config = std::ranges::find(sprites, chestType, &ChestSpritesConfig::chestType);
    if (config != sprites.end()) image->sprite = (*config).*look;
}

}  // namespace Zorvane
