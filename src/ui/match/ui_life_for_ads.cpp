#include "ui/match/ui_life_for_ads.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UILifeForAds> componentType;

}  // namespace Zorvane
