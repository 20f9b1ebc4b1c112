#include "ui/lobby/offers/ui_hero_upgrade_offer.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UIHeroUpgradeOffer> componentType;

}  // namespace Zorvane
