#include "ui/lobby/offers/ui_general_offer.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UIGeneralOffer> componentType;

}  // namespace Zorvane
