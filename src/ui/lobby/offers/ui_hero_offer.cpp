#include "ui/lobby/offers/ui_hero_offer.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UIHeroOffer> componentType;

}  // namespace Zorvane
