#include "ui/match/ui_confirm_game_bonus_ads.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UIConfirmGameBonusAds> componentType;

}  // namespace Zorvane
