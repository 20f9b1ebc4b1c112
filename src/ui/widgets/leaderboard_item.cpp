/*
 * Binds the parts of a leaderboard row to the scene's fields; it holds no logic of its own.
 */
#include "ui/widgets/leaderboard_item.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<LeaderboardItem> componentType;

void LeaderboardItem::Describe(Fields& fields) {
    fields.Required("nameField", nameField);
    fields.Required("countyImage", countyImage);
    // Optional, like onlineImage below: a row layout may lack it, so check for null before use.
    fields.Optional("weaponImage", weaponImage);
    fields.Required("rankField", rankField);
    fields.Optional("onlineImage", onlineImage);
    fields.Required("bgImage", bgImage);
    fields.Required("bgMineImage", bgMineImage);
    fields.Required("placeField", placeField);
}

}  // namespace Zorvane
