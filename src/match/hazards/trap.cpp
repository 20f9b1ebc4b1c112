/*
 * Registers the trap and reads its one required setting.
 */
#include "match/hazards/trap.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<Trap> componentType;

void Trap::Describe(Fields& fields) { fields.Required("damage", damage); }

}  // namespace Zorvane
