/*
 * Declares the mark's remaining time as an optional field, 0 by default.
 */
#include "ui/effects/impact.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<Impact> componentType;

void Impact::Describe(Fields& fields) { fields.Optional("liveTimeLeft", liveTimeLeft); }

}  // namespace Zorvane
